/*
 * Filters the key events of the whole application, lets those outside one control pass, and turns
 * the few it recognises into direct calls on that control. Such a key comes first as a
 * ShortcutOverride, which is only claimed, and then as a KeyPress, which runs the command.
 */
#include "ConKeyPreview.h"

#include "ConEditor.h"
#include "ucConEdit.h"

#include <QApplication>
#include <QKeyEvent>

ConKeyPreview::ConKeyPreview(ucConEdit* control) : QObject(control), m_control(control)
{
    qApp->installEventFilter(this);
}

bool ConKeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || (widget != m_control && !m_control->isAncestorOf(widget))) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // The keypad flag is masked out so that it can't spoil the exact comparison with Ctrl below.
    // Ctrl+Shift+F still fails that comparison and goes on to the focused widget.
    const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;

    enum { None, Find, FindNext, Undo, Redo } command = None;
    if (key->key() == Qt::Key_F && held == Qt::ControlModifier)
        command = Find;
    else if (key->key() == Qt::Key_F3)
        command = FindNext;
    else if (qobject_cast<ConEditor*>(widget) && key->matches(QKeySequence::Undo))
        command = Undo;
    else if (qobject_cast<ConEditor*>(widget) && key->matches(QKeySequence::Redo))
        command = Redo;
    if (command == None) return false;

    // Claim the key before any shortcut; act on the press.
    event->accept();
    if (event->type() == QEvent::ShortcutOverride) return true;
    switch (command) {
    case Find:
        m_control->FindText();
        break;
    case FindNext:
        m_control->mnuRtbPopupFindNext_Click();
        break;
    case Undo:
        m_control->mnuRtbPopupEditUndo_Click();
        break;
    case Redo:
    case None:
        break;
    }
    return true;
}
