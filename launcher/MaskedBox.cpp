/*
 * Restricts a line edit to digits in a fixed mask, for an address or a phone number, and reports
 * its text as shown. In the address box a typed dot jumps between the numbers, and focus selects
 * the whole text.
 */
#include "MaskedBox.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QTimer>

MaskedBox::MaskedBox(Kind kind, QWidget* parent) : QLineEdit(parent), m_kind(kind)
{
    if (kind == Kind::IPAddress) {
        setInputMask(QStringLiteral("000.000.000.000; "));
        // The dots of the mask line up only in a fixed-width face.
        QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        fixed.setFamilies({QStringLiteral("Courier New"), fixed.family()});
        fixed.setPointSize(9);
        setFont(fixed);
    } else {
        setInputMask(QStringLiteral("00000000000000000000; "));
    }
}

QString MaskedBox::Text() const
{
    const QString shown = displayText();
    if (m_kind == Kind::Phone) {
        // A phone box showing nothing but blanks counts as empty, so callers can test isEmpty().
        for (QChar c : shown)
            if (c.isDigit()) return shown;
        return QString();
    }
    return shown;
}

void MaskedBox::SetText(const QString& text)
{
    setText(text);
}

void MaskedBox::Clear()
{
    setText(QString());
    setCursorPosition(0);
}

// The numbers start at 0, 4, 8 and 12. From 5 the caret goes to 8, from 12 it wraps to 0, and from
// 13 to 15 it stays.
int MaskedBox::nextOctet(int position)
{
    if (position <= 3) return 4;
    if (position <= 7) return 8;
    if (position <= 11) return 12;
    if (position == 12) return 0;
    return position;
}

void MaskedBox::keyPressEvent(QKeyEvent* event)
{
    if (m_kind == Kind::IPAddress && event->text() == QLatin1String(".")) {
        setCursorPosition(nextOctet(cursorPosition()));
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void MaskedBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // After the line edit has placed the caret for the click that focused it.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}
