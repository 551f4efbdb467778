/*
 * Keeps a text and one selection, which find, span and the setters move and setSelText replaces.
 * The selection stays inside the text throughout, so an edit needs no range check of its own.
 */
#include "rtbText.h"

#include "GameText.h"

#include <algorithm>

bool rtbText::load(const QString& path)
{
    QString text;
    if (!formats::gametext::readText(path, &text)) return false;
    setText(text);
    m_fileName = path;
    return true;
}

bool rtbText::save(const QString& path, QString* error) const
{
    return formats::gametext::writeText(path, m_text, error);
}

int rtbText::find(const QString& what, int start)
{
    if (what.isEmpty()) return -1;
    const int from = start < 0 ? 0 : start;
    if (from > m_text.size()) return -1;
    const int hit = int(m_text.indexOf(what, from, Qt::CaseInsensitive));
    if (hit < 0) return -1;
    m_selStart = hit;
    m_selLength = int(what.size());
    return hit;
}

void rtbText::span(const QString& set, bool negate)
{
    // Widening starts at the selection's end, so a hit from find stays selected and grows. Both
    // modes stop at the end of the text.
    int end = m_selStart + m_selLength;
    while (end < m_text.size() && set.contains(m_text.at(end)) != negate)
        ++end;
    m_selLength = end - m_selStart;
}

void rtbText::setSelStart(int start)
{
    // Moving the start drops the selection, so a caller sets the start first and the length
    // second.
    m_selStart = std::clamp(start, 0, int(m_text.size()));
    m_selLength = 0;
}

void rtbText::setSelLength(int length)
{
    m_selLength = std::clamp(length, 0, int(m_text.size()) - m_selStart);
}

void rtbText::setSelText(const QString& text)
{
    m_text.replace(m_selStart, m_selLength, text);
    m_selStart += int(text.size());
    m_selLength = 0;
}

void rtbText::setText(const QString& text)
{
    m_text = text;
    m_selStart = 0;
    m_selLength = 0;
}
