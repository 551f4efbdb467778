#pragma once

#include <QString>

// The hidden text buffer that reads, edits and writes the game's plain-text
// files: find, widen the selection over a set of characters, replace the
// selection, save. Positions count from 0.
class rtbText
{
public:
    // Replaces the whole content with the file's text; false when it cannot be read.
    bool load(const QString& path);
    // Writes the whole content as plain text, creating or replacing the file.
    bool save(const QString& path, QString* error = nullptr) const;

    // Finds text ignoring case from a position (or, with -1, the whole text);
    // selects the hit and returns its position, or -1 leaving the selection.
    int find(const QString& what, int start = -1);
    // Widens the selection forward over characters of the set or, negated,
    // up to the first character of the set.
    void span(const QString& set, bool negate = false);

    int selStart() const { return m_selStart; }
    int selLength() const { return m_selLength; }
    QString selText() const { return m_text.mid(m_selStart, m_selLength); }
    void setSelStart(int start);
    void setSelLength(int length);
    // Replaces the selection; with nothing selected inserts at the caret,
    // which then stands behind the inserted text.
    void setSelText(const QString& text);

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    QString fileName() const { return m_fileName; }

private:
    QString m_text;
    QString m_fileName;
    int m_selStart = 0;
    int m_selLength = 0;
};
