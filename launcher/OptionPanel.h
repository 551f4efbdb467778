#pragma once

#include <QStringList>
#include <QWidget>

#include <initializer_list>

class ListCombo;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

// A borderless option panel of the launcher, "picOptions(n)", of a fixed
// size: its controls stand at fixed places, so a control narrower than the
// panels clips them instead of squeezing them.
class OptionPanel : public QWidget
{
    Q_OBJECT
public:
    OptionPanel(int index, int widthTwips, QWidget* parent);

    static constexpr int kHeightTwips = 4020;

    // Places a control by Left, Top, Width x Height in twips within its parent.
    // A caption that needs more room than the place keeps its width, so that
    // no text is cut.
    static void place(QWidget* w, int left, int top, int width, int height);
    static void enable(std::initializer_list<QWidget*> widgets, bool on);

protected:
    // "from" to "to", one entry a number.
    static QStringList numbers(int from, int to);
    static QCheckBox* checkBox(QWidget* parent, const char* name, const char* caption);
    static QGroupBox* frame(QWidget* parent, const char* name, const char* caption);
    static QLabel* label(QWidget* parent, const char* name, const char* caption);
    static ListCombo* list(QWidget* parent, const char* name);
    static QLineEdit* textBox(QWidget* parent, const char* name);
    // A white, bordered label that shows a chosen file.
    static QLabel* fileLabel(QWidget* parent, const char* name);
    // A browse button beside its box, centred on it.
    static void centreBeside(QWidget* button, const QWidget* box);
    // What a frame's caption takes: its height at the top, its width with the frame's ends.
    static int titleHeight(const QGroupBox* frame);
    static int captionWidth(const QGroupBox* frame);

public:
    // Moves the contents of every frame below its caption, growing the frame and
    // pushing down what stands below it (the style draws captions above the line).
    static void fitFrames(QWidget* container);
};
