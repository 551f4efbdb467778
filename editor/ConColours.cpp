#include "ConColours.h"

#include "ConEditor.h"
#include "ConSearch.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

using colorize::Colour;

namespace {

const QString kName = QStringLiteral("conColours");

} // namespace

// The document is handed to the highlighter while it is still empty, so it
// has nothing of its own to colour later, and after this object's handler of
// its changes is connected: the colours follow a change of the text before
// the highlighter draws the changed blocks again.
ConColours::ConColours(ConEditor* editor)
    : QSyntaxHighlighter(static_cast<QObject*>(editor->document())), m_editor(editor)
{
    setObjectName(kName);
    QTextDocument* doc = editor->document();
    m_colour.assign(std::max(0, doc->characterCount() - 1), std::uint8_t(Colour::Black));
    for (Colour c : {Colour::Red, Colour::Blue, Colour::Green, Colour::Written})
        m_formats[std::size_t(c)].setForeground(QColor::fromRgb(colorize::rgb(c)));
    connect(doc, &QTextDocument::contentsChange, this, &ConColours::onContentsChange);
    connect(doc, &QTextDocument::undoCommandAdded, this, [this] { m_stepAdded = true; });
    connect(doc, &QTextDocument::undoAvailable, this, &ConColours::noteSteps);
    connect(doc, &QTextDocument::redoAvailable, this, &ConColours::noteSteps);
    setDocument(doc);
    noteSteps();
}

ConColours* ConColours::of(const QTextDocument* doc)
{
    return doc ? doc->findChild<ConColours*>(kName, Qt::FindDirectChildrenOnly) : nullptr;
}

Colour ConColours::colourAt(int position) const
{
    return position >= 0 && position < int(m_colour.size()) ? Colour(m_colour[position]) : Colour::Black;
}

QList<colorize::ColourRun> ConColours::runs() const
{
    QList<colorize::ColourRun> out;
    const int n = int(m_colour.size());
    for (int i = 0; i < n;) {
        const std::uint8_t c = m_colour[i];
        int j = i + 1;
        while (j < n && m_colour[j] == c)
            ++j;
        if (Colour(c) != Colour::Black) out.append({i, j - i, Colour(c)});
        i = j;
    }
    return out;
}

void ConColours::fill(int from, int to, Colour colour)
{
    from = std::max(from, 0);
    to = std::min(to, int(m_colour.size()));
    if (from < to) std::fill(m_colour.begin() + from, m_colour.begin() + to, std::uint8_t(colour));
}

void ConColours::paint(const QList<colorize::ColourRun>& runs)
{
    for (const colorize::ColourRun& run : runs)
        fill(run.position, run.position + run.length, run.colour);
    rehighlight();
}

void ConColours::clear()
{
    const bool wasBlack = std::all_of(m_colour.begin(), m_colour.end(),
                                      [](std::uint8_t c) { return Colour(c) == Colour::Black; });
    fill(0, int(m_colour.size()), Colour::Black);
    if (!wasBlack) rehighlight();
}

void ConColours::written(int position, int removed, int added, Colour colour)
{
    const int n = int(m_colour.size());
    position = std::clamp(position, 0, n);
    removed = std::clamp(removed, 0, n - position);
    m_colour.erase(m_colour.begin() + position, m_colour.begin() + position + removed);
    m_colour.insert(m_colour.begin() + position, std::max(added, 0), std::uint8_t(colour));
}

void ConColours::noteSteps()
{
    const QTextDocument* doc = document();
    if (!doc) return;
    m_undoSeen = doc->availableUndoSteps();
}

bool ConColours::replayed() const
{
    // Only an Undo takes steps off the undo memory (emptying it changes no
    // text), and only a Redo puts steps on it without adding one; typing
    // merged into the last step adds none either, but leaves the count.
    // (The redo count is not used: Qt 6.4 gives it one short.)
    const int undo = document()->availableUndoSteps();
    return undo < m_undoSeen || (undo > m_undoSeen && !m_stepAdded);
}

void ConColours::freshColours(int from, int to)
{
    if (m_editor->colourState != ColourState::Color) return;
    for (const colorize::ColourRun& run : colorize::ColorizeKeywords(document()->toRawText())) {
        if (run.position >= to) break;
        fill(std::max(run.position, from), std::min(run.position + run.length, to), run.colour);
    }
}

void ConColours::onContentsChange(int position, int removed, int added)
{
    const bool replay = replayed();
    noteSteps();
    m_stepAdded = false;

    QTextDocument* doc = document();
    const int length = doc->characterCount() - 1;
    const int old = int(m_colour.size());
    if (m_writing > 0) {
        // The owner has reported the changes; only a count that went astray is mended.
        if (old != length) m_colour.resize(std::max(length, 0), std::uint8_t(Colour::Black));
        return;
    }
    // The document's counts may take in its last paragraph separator, which
    // is not text: the change is brought within the text as it was and is.
    position = std::clamp(position, 0, old);
    removed = std::clamp(removed, 0, old - position);
    added = length - (old - removed);
    if (added < 0 || position + added > length) {
        m_colour.assign(std::max(length, 0), std::uint8_t(Colour::Black));
        return;
    }
    m_colour.erase(m_colour.begin() + position, m_colour.begin() + position + removed);
    m_colour.insert(m_colour.begin() + position, added, std::uint8_t(Colour::Black));
    if (added == 0) return;

    const int end = position + added;
    if (replay) {
        freshColours(position, end);
        return;
    }
    auto isBreak = [doc](int at) { return consearch::LineBreaks.contains(doc->characterAt(at)); };
    Colour colour = Colour::Black;
    if (position > 0 && !isBreak(position - 1))
        colour = colourAt(position - 1);
    else if (end < length && !isBreak(end))
        colour = colourAt(end);
    fill(position, end, colour);
}

void ConColours::highlightBlock(const QString& text)
{
    const int start = currentBlock().position();
    const int n = std::min(int(text.size()), int(m_colour.size()) - start);
    for (int i = 0; i < n;) {
        const std::uint8_t c = m_colour[start + i];
        int j = i + 1;
        while (j < n && m_colour[start + j] == c)
            ++j;
        if (Colour(c) != Colour::Black) setFormat(i, j - i, m_formats[c]);
        i = j;
    }
}
