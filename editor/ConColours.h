#pragma once

#include "ColorizeKeywords.h"

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include <array>
#include <cstdint>
#include <vector>

class ConEditor;

// The colours of one editor's text, one a character (line breaks included).
// They are held beside the document, as a highlighter's formats are, and never
// in it: a colour change is no step of the document's undo history, so Undo
// and Redo move the user's steps only, and toggling the colours of a large
// file costs no memory that stays.
//
// Text that changes later takes its colours thus: typed or written text the
// colour of the character before it, or at a line's start of the one after it,
// as a rich-text box gives it (colouring is not redone while a file is
// edited); a span that Undo or Redo puts back the colours of the file's colour
// state, a fresh colouring under "COLOR", black otherwise.
class ConColours : public QSyntaxHighlighter
{
public:
    explicit ConColours(ConEditor* editor);
    // The colours of an editor's document.
    static ConColours* of(const QTextDocument* doc);

    colorize::Colour colourAt(int position) const;
    // The runs of characters that are not black, in position order.
    QList<colorize::ColourRun> runs() const;
    // Gives the runs' characters their colours; the others keep theirs.
    void paint(const QList<colorize::ColourRun>& runs);
    // Every character black.
    void clear();

    // While it lasts, the owner reports each change of the text through
    // written(): a document tells of an edit block's changes only as one span
    // at its end, which would give the text between them new colours.
    class Writing
    {
    public:
        explicit Writing(ConColours* colours) : m_colours(colours) { ++m_colours->m_writing; }
        ~Writing() { --m_colours->m_writing; }
        Writing(const Writing&) = delete;
        Writing& operator=(const Writing&) = delete;

    private:
        ConColours* m_colours;
    };
    // removed characters at position were replaced by added ones in colour.
    void written(int position, int removed, int added, colorize::Colour colour);

protected:
    void highlightBlock(const QString& text) override;

private:
    void onContentsChange(int position, int removed, int added);
    // Whether the change just made is an Undo or a Redo, told by the
    // document's undo count as last seen.
    bool replayed() const;
    void noteSteps();
    void fill(int from, int to, colorize::Colour colour);
    void freshColours(int from, int to);

    ConEditor* m_editor;
    std::vector<std::uint8_t> m_colour;
    std::array<QTextCharFormat, 5> m_formats;
    int m_writing = 0;
    int m_undoSeen = 0;
    bool m_stepAdded = false;
};
