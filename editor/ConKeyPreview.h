#pragma once

#include <QObject>

class ucConEdit;

// The control's key preview: sees the keys of the control and its children
// before the focused one does. Ctrl+F runs Find, F3 (any modifiers) Find
// Next; in an editor the undo key runs the editor's single-step Undo and the
// redo keys do nothing.
class ConKeyPreview : public QObject
{
public:
    explicit ConKeyPreview(ucConEdit* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ucConEdit* m_control;
};
