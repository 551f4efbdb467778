#pragma once

#include <QPlainTextEdit>

// A file tab's marker: None on the empty first tab, BlackDot while the file
// is unchanged since it was loaded or saved, RedDot after a change.
enum class TabMarker : int { None, BlackDot, RedDot };
// The tab's image key: "BlackDot", "RedDot", or empty for None.
QString markerKey(TabMarker marker);

// Color once coloured, BW uncoloured, None on the empty first tab.
enum class ColourState { None, Color, BW };

class ConColours;

// One file tab's editor. Bytes are characters (Latin-1); the text leaves the
// widget raw, never through toPlainText(), which turns byte 0xA0 into a blank.
// A change of the text (typing, or a command) raises textEdited, except inside
// a SuppressMarks scope (loading, colouring, work done parked); a change of
// formats alone never does. The text's colours are held by colours(), beside
// the document.
class ConEditor : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit ConEditor(QWidget* parent = nullptr);

    // The file's text as it goes to disk, with the file's own line ends.
    QString fileText() const;
    // Replaces the text by a file's text, unmarked and with no undo step.
    void loadFileText(const QString& fileText);
    // Empties the editor as the empty first tab holds it.
    void clearFile();
    ConColours* colours() const { return m_colours; }

    // The file as its tab shows it: the path as opened or saved ("Untitled"
    // for a new file, empty on the empty first tab) and the marker.
    QString path;
    TabMarker marker = TabMarker::None;
    ColourState colourState = ColourState::None;
    // The loaded file's line ends were all LF.
    bool lfOnly = false;

    class SuppressMarks
    {
    public:
        explicit SuppressMarks(ConEditor* editor);
        ~SuppressMarks();
        SuppressMarks(const SuppressMarks&) = delete;
        SuppressMarks& operator=(const SuppressMarks&) = delete;

    private:
        ConEditor* m_editor;
    };

signals:
    void textEdited();
    // Any mouse press in the text, before the editor handles it.
    void mouseDown(Qt::MouseButton button, const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onContentsChange(int position, int charsRemoved, int charsAdded);

    ConColours* m_colours = nullptr;
    int m_suppress = 0;
    // The text as last seen, to tell a format change from a text change of
    // the same length.
    QString m_seenText;
};
