#include "ConEditor.h"

#include "ConColours.h"
#include "ConLineEnds.h"
#include "ConSearch.h"
#include "modMenuOptions.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QTextDocument>

namespace {

bool undoOrRedo(const QKeyEvent* key)
{
    return key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo);
}

} // namespace

ConEditor::ConEditor(QWidget* parent) : QPlainTextEdit(parent)
{
    setObjectName("rtbCon");
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setContextMenuPolicy(Qt::NoContextMenu);
    viewport()->installEventFilter(this);
    connect(document(), &QTextDocument::contentsChange, this, &ConEditor::onContentsChange);
    m_colours = new ConColours(this);
}

QString ConEditor::fileText() const
{
    return conlineends::toFile(document()->toRawText(), lfOnly);
}

void ConEditor::loadFileText(const QString& fileText)
{
    const conlineends::Loaded loaded = conlineends::fromFile(fileText);
    SuppressMarks quiet(this);
    lfOnly = loaded.lfOnly;
    {
        const ConColours::Writing loading(m_colours);
        setPlainText(loaded.text);
    }
    document()->clearUndoRedoStacks();
    m_colours->clear();
}

void ConEditor::clearFile()
{
    SuppressMarks quiet(this);
    {
        const ConColours::Writing clearing(m_colours);
        clear();
    }
    document()->clearUndoRedoStacks();
    m_colours->clear();
    lfOnly = false;
    colourState = ColourState::None;
}

QString markerKey(TabMarker marker)
{
    switch (marker) {
    case TabMarker::BlackDot:
        return QStringLiteral("BlackDot");
    case TabMarker::RedDot:
        return QStringLiteral("RedDot");
    case TabMarker::None:
        break;
    }
    return QString();
}

ConEditor::SuppressMarks::SuppressMarks(ConEditor* editor) : m_editor(editor)
{
    ++m_editor->m_suppress;
}

ConEditor::SuppressMarks::~SuppressMarks()
{
    if (--m_editor->m_suppress == 0) m_editor->m_seenText = m_editor->document()->toRawText();
}

void ConEditor::onContentsChange(int, int charsRemoved, int charsAdded)
{
    if (m_suppress > 0) return;
    // Qt reports a format change as the same count removed and added.
    QString now = document()->toRawText();
    const bool textChanged = charsRemoved != charsAdded || now != m_seenText;
    m_seenText = std::move(now);
    if (textChanged) emit textEdited();
}

// ---- Commands

QString ConEditor::selectedLines() const
{
    return textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
}

void ConEditor::selectSpan(int start, int length)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void ConEditor::replaceSelection(const QString& text)
{
    QTextCursor cursor = textCursor();
    if (text.isEmpty() && !cursor.hasSelection()) return;
    cursor.beginEditBlock();
    if (text.isEmpty())
        cursor.removeSelectedText();
    else
        cursor.insertText(text);
    cursor.endEditBlock();
    setTextCursor(cursor);
}

void ConEditor::cutSelection()
{
    copySelection();
    replaceSelection(QString());
}

void ConEditor::copySelection()
{
    const QString text = selectedLines();
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    if (!text.isEmpty()) clipboard->setText(text);
}

void ConEditor::pasteClipboard()
{
    // Every line end the clipboard may hold becomes one line break.
    replaceSelection(QApplication::clipboard()
                         ->text()
                         .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                         .replace(u'\r', u'\n'));
}

void ConEditor::deleteSelection()
{
    replaceSelection(QString());
}

void ConEditor::selectWholeText()
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(0);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void ConEditor::upperCaseSelection()
{
    replaceSelection(modMenuOptions::UpperCase(selectedLines()));
}

void ConEditor::lowerCaseSelection()
{
    replaceSelection(modMenuOptions::LowerCase(selectedLines()));
}

void ConEditor::remarkBlock()
{
    replaceSelection(modMenuOptions::RemarkBlock(selectedLines()));
}

void ConEditor::remarkLine()
{
    replaceSelection(modMenuOptions::RemarkLine(selectedLines()));
}

void ConEditor::indentSelection()
{
    replaceSelection(modMenuOptions::Indent(selectedLines()));
}

int ConEditor::findAndSelect(const QString& what, int from, int options)
{
    const int at = consearch::find(document()->toRawText(), what, from, options);
    if (at >= 0) selectSpan(at, int(what.size()));
    return at;
}

// ---- Events

bool ConEditor::event(QEvent* event)
{
    // Not claimed here, so that the control's shortcut takes the undo key.
    if (event->type() == QEvent::ShortcutOverride && undoOrRedo(static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QPlainTextEdit::event(event);
}

void ConEditor::keyPressEvent(QKeyEvent* event)
{
    if (undoOrRedo(event)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void ConEditor::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    if (event->reason() != Qt::PopupFocusReason) emit focusEntered();
}

bool ConEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        emit mouseDown(press->button(), press->globalPosition().toPoint());
    }
    return QPlainTextEdit::eventFilter(watched, event);
}
