// Keyword colouring of whole files, driven by the "Colorize" button.
#include "ucConEdit.h"

#include "ConEditor.h"
#include "ConFormats.h"

#include "WaitCursor.h"

#include <QAction>
#include <QTextCursor>

namespace {

// Colours or uncolours one file at a time to match the Colorize button. ApplyColorize reads the
// button and either passes on to ColorizeCon or strips the colours itself. The editor's
// colourState records the outcome, which lets ColorizeCon skip a file that is already coloured.
constexpr ColourState kColor = ColourState::Color;

void caretAtStart(ConEditor* editor)
{
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(0);
    editor->setTextCursor(cursor);
}

} // namespace

void ucConEdit::ColorizeCon(int index)
{
    ConEditor* editor = rtbCon.value(index);
    // An index outside the list gives a null editor and ends here too.
    if (!editor || editor->colourState == kColor) return;
    editor->colourState = kColor;
    emit SettingTextColor(QStringLiteral("Colorizing, please wait..."));
    conformats::colourText(editor);
    caretAtStart(editor);
    emit SettingTextColor(QStringLiteral("Morvane Version 4.0"));
}

void ucConEdit::ApplyColorize(int index)
{
    ConEditor* editor = rtbCon.value(index);
    if (!editor) return;
    const WaitCursor wait;
    const QAction* colorize = m_buttons.value(QStringLiteral("Colorize"));
    // Without a Colorize button the code takes the uncolouring path, as if it were unchecked.
    if (colorize && colorize->isChecked()) {
        ColorizeCon(index);
        return;
    }
    conformats::uncolourText(editor);
    caretAtStart(editor);
    editor->colourState = ColourState::BW;
}
