/*
 * Holds one file's raw text and tells real edits from mere format changes. Loading and clearing
 * run under SuppressMarks, so no textEdited goes out, and the colours and undo stacks are reset
 * afterwards. When the last SuppressMarks ends, the text is remembered as the base for the next
 * comparison.
 */
#include "ConEditor.h"

#include "ConColours.h"
#include "ConLineEnds.h"

#include <QMouseEvent>
#include <QTextDocument>

ConEditor::ConEditor(QWidget* parent) : QPlainTextEdit(parent)
{
    setObjectName("rtbCon");
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setContextMenuPolicy(Qt::NoContextMenu);
    viewport()->installEventFilter(this);
    connect(document(), &QTextDocument::contentsChange, this, &ConEditor::onContentsChange);
    // Created after the connect above, so on a change the editor's handler runs first: a slot
    // directly connected to textEdited sees the new text while the colours still match the old.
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
        // While this lasts, ConColours only fits its colour count to the new length; clear() below
        // blackens the colours that were kept.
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
    // Without this snapshot the next format change would be compared with outdated text and pass
    // for an edit.
    if (--m_editor->m_suppress == 0) m_editor->m_seenText = m_editor->document()->toRawText();
}

void ConEditor::onContentsChange(int, int charsRemoved, int charsAdded)
{
    if (m_suppress > 0) return;
    // Qt reports a format change as the same count removed and added.
    QString now = document()->toRawText();
    // Equal counts prove nothing: overtyping one letter is also 1 removed, 1 added.
    const bool textChanged = charsRemoved != charsAdded || now != m_seenText;
    m_seenText = std::move(now);
    if (textChanged) emit textEdited();
}

bool ConEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        emit mouseDown(press->button(), press->globalPosition().toPoint());
    }
    return QPlainTextEdit::eventFilter(watched, event);
}
