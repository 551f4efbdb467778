/*
 * Finds the value word of a define in a CON script and builds the edits that replace it. A lookup
 * returns a span, and ValueWriter remembers whether that span was valid. Its typed and picked
 * writes do nothing until a lookup has succeeded. The script text itself is not changed here: a
 * write comes back as an Edit, whose selection becomes the target of the next write.
 */
#include "DefineValue.h"

#include "ConSearch.h"
#include "ItemLists.h"

namespace definevalue {

namespace {

// Line breaks count as word ends, so a backward scan for a word cannot run into the line above.
const QString WordEnds = QStringLiteral(" \t") + consearch::LineBreaks.toString();
const QString ValueStops = QStringLiteral("/") + consearch::LineBreaks.toString();

// The line's first word is "define" and no "/" stands before the hit, which
// would make it part of a comment.
bool onDefineLine(const QString& text, int at)
{
    const int lineStart = consearch::backTo(text, at, consearch::LineBreaks);
    if (QStringView(text).mid(lineStart, at - lineStart).contains(u'/')) return false;
    int wordStart = lineStart;
    while (wordStart < text.size() && Blanks.contains(text[wordStart]))
        ++wordStart;
    const int wordEnd = consearch::forwardTo(text, wordStart, WordEnds);
    return QStringView(text).mid(wordStart, wordEnd - wordStart).compare(u"define", Qt::CaseInsensitive) == 0;
}

} // namespace

QString Edit::applied(const QString& before) const
{
    QString after = before;
    after.replace(start, length, text);
    return after;
}

Span ShowDefineValue(const QString& text, const QString& name, int options)
{
    // A hit that does not count rules out the rest of its line too, so the
    // search goes on from the line's end: each line is read once.
    int hit = consearch::find(text, name, 0, options);
    while (hit >= 0 && !onDefineLine(text, hit))
        hit = consearch::find(text, name, consearch::forwardTo(text, hit, consearch::LineBreaks), options);
    if (hit < 0) return {};
    // Works backwards from the end of the value. In "define MAXAMMO 200 // cap" the name ends at
    // 14, the "/" stands at 19, dropping the blank gives 18 and the word starts at 15, so the span
    // is {15, 3}.
    const int nameEnd = hit + int(name.size());
    const int stop = consearch::forwardTo(text, nameEnd, ValueStops);
    const int valueEnd = consearch::backOver(text, stop, Blanks);
    const int valueStart = consearch::backTo(text, valueEnd, WordEnds);
    // Without a value, the last word is the name itself and starts before nameEnd; returning it
    // would let a write destroy the name.
    if (valueStart < nameEnd || valueEnd <= valueStart) return {};
    return {valueStart, valueEnd - valueStart};
}

Edit writeOver(const QString& text, Span selection, const QString& value)
{
    Edit edit{selection.start, selection.length, value, {}};
    const QString after = edit.applied(text);
    // The caret is a position in the changed text. Writing "10 20" selects just "20", so the next
    // write replaces that word alone.
    const int caret = selection.start + int(value.size());
    const int start = consearch::backTo(after, caret, WordEnds);
    edit.selection = {start, caret - start};
    return edit;
}

bool isYesNo(const QString& selectedText)
{
    return selectedText == QLatin1String("YES") || selectedText == QLatin1String("NO");
}

Span ValueWriter::lookup(const QString& text, const QString& name, int options, const QString& fallback)
{
    Span value = ShowDefineValue(text, name, options);
    if (!value.isValid() && !fallback.isEmpty()) value = ShowDefineValue(text, fallback, options);
    m_armed = value.isValid();
    return value;
}

Span ValueWriter::category(const QString& text, const QString& heading)
{
    // The heading gets selected like a value, so the writer is disarmed to keep typing from
    // overwriting it.
    m_armed = false;
    const int hit = consearch::find(text, heading, 0, consearch::None);
    if (hit < 0) return {};
    return {hit, int(heading.size())};
}

std::optional<Edit> ValueWriter::write(const QString& text, Span selection, const QString& value) const
{
    if (!m_armed || !selection.isValid() || selection.length <= 0 || selection.end() > text.size())
        return std::nullopt;
    if (isYesNo(text.mid(selection.start, selection.length))) return std::nullopt;
    return writeOver(text, selection, value);
}

std::optional<Edit> ValueWriter::typed(const QString& text, Span selection, QString& comboText) const
{
    // Tested before comboText is touched, so that the combo keeps its text when a switch value is
    // selected.
    if (selection.isValid() && isYesNo(text.mid(selection.start, selection.length))) return std::nullopt;
    if (comboText == QLatin1String("  ")) return std::nullopt;
    if (comboText.isEmpty() || comboText == QLatin1String(" ")) comboText = QStringLiteral("0");
    return write(text, selection, comboText);
}

std::optional<Edit> ValueWriter::picked(const QString& text, Span selection, int index,
                                        const QString& value) const
{
    if (index <= 0) return std::nullopt;
    return write(text, selection, value);
}

std::optional<Edit> ValueWriter::yesNo(const QString& text, const QString& defineName, bool yes)
{
    const Span value = lookup(text, defineName, itemlists::switchOptions());
    // Goes to writeOver() directly, because write() refuses to replace a "YES" or "NO".
    if (!value.isValid()) return std::nullopt;
    return writeOver(text, value, yes ? QStringLiteral("YES") : QStringLiteral("NO"));
}

} // namespace definevalue
