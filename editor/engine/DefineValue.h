#pragma once

#include <QString>

#include <optional>

// Looking up and rewriting the value of a define in a CON script's text, for
// the property panes and the randomizer. The widget keeps one ValueWriter:
// it selects what lookup() returns (nothing when invalid), and applies each
// Edit that typed(), picked() or yesNo() returns as one undo step, then selects
// the Edit's selection.
namespace definevalue {

// A stretch of the text; start -1 means none.
struct Span {
    int start = -1;
    int length = 0;
    bool isValid() const { return start >= 0; }
    int end() const { return start + length; }
};

// Replace length characters at start by text; afterwards select selection
// (positions in the changed text).
struct Edit {
    int start = 0;
    int length = 0;
    QString text;
    Span selection;
    QString applied(const QString& before) const;
};

// Spaces and tabs separate the words of a define.
inline constexpr QStringView Blanks = u" \t";

// The value of name's define: the first hit (consearch options) on a line
// whose first word is "define" and before any "/" of that line, and there the
// last word before a "/" or the line end, provided it begins after the hit.
// Invalid when there is none.
Span ShowDefineValue(const QString& text, const QString& name, int options);

// Writes value over the selection and selects the last word written.
Edit writeOver(const QString& text, Span selection, const QString& value);

// A selected "YES" or "NO" (letter case counts) is never overwritten by a value.
bool isYesNo(const QString& selectedText);

// The write rules of the value combos, shared by the four panes. A write goes
// only over a value that the last lookup (or write) selected: after a lookup
// that failed, or a category click, nothing is written.
class ValueWriter
{
public:
    // A row's lookup; fallback, when given, is looked up when name has no
    // value. Invalid: select nothing.
    Span lookup(const QString& text, const QString& name, int options, const QString& fallback = QString());
    // A category click: the heading's hit to select (invalid when absent);
    // no value is selected, so nothing is written.
    Span category(const QString& text, const QString& heading);

    // The user changed the combo's text (not text set from code). An empty
    // text or one blank becomes "0" in comboText and is written; two blanks
    // write nothing.
    std::optional<Edit> typed(const QString& text, Span selection, QString& comboText) const;
    // The user picked entry index (value) from the combo's list; the first entry writes nothing.
    std::optional<Edit> picked(const QString& text, Span selection, int index, const QString& value) const;
    // A Yes/No switch: writes "YES" or "NO" over the value of defineName.
    // nullopt when the define has no value (then select nothing).
    std::optional<Edit> yesNo(const QString& text, const QString& defineName, bool yes);

private:
    std::optional<Edit> write(const QString& text, Span selection, const QString& value) const;
    bool m_armed = false;
};

} // namespace definevalue
