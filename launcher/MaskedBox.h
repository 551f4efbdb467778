#pragma once

#include <QLineEdit>

// A masked edit box with a blank in every unfilled place. Its text is the
// text it shows, blanks included (QLineEdit::text() would drop them), so an
// empty IP box reads "   .   .   .   ".
class MaskedBox : public QLineEdit
{
    Q_OBJECT
public:
    enum class Kind { IPAddress, Phone };
    MaskedBox(Kind kind, QWidget* parent = nullptr);

    // The shown text; a phone box without a digit is empty.
    QString Text() const;
    // Fills the box from a stored text; an empty text empties it.
    void SetText(const QString& text);
    // The box emptied to its mask.
    void Clear();

    // Where a "." typed at a caret position takes the caret in an IP box.
    static int nextOctet(int position);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    Kind m_kind;
};
