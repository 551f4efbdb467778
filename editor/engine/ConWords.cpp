/*
 * Stores the user's words and their parameter texts as pairs of settings values and reads them
 * back as two parallel lists. SaveWord() and DeleteWord() act on the store at once and ask
 * nothing; the question texts are for the caller to show first. A WordList is a snapshot, so it
 * must be loaded again after either call.
 */
#include "ConWords.h"

#include "ConSearch.h"

#include <Settings.h>

#include <algorithm>

namespace conwords {

namespace settings = platform::settings;

WordList LoadConWords()
{
    WordList list;
    const settings::Entries entries = settings::GetAllSettings(Section);
    list.hasValues = !entries.isEmpty();
    for (const settings::Entry& entry : entries)
        if (!entry.second.isEmpty() && !entry.second.contains(u'[')) list.words << entry.second;
    std::stable_sort(list.words.begin(), list.words.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    // Filled only after the sort, so that params[i] belongs to words[i].
    for (const QString& word : list.words)
        list.params << settings::GetSetting(Section, word + QStringLiteral("PARAMS"));
    return list;
}

int findRow(const QStringList& words, const QString& word)
{
    for (int i = 0; i < words.size(); ++i)
        if (words[i].compare(word, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

SaveResult SaveWord(const QString& word, const QString& params)
{
    if (word.isEmpty()) return SaveResult::NoWord;
    if (word.contains(u'[')) return SaveResult::HoldsBracket;
    settings::SaveSetting(Section, word + QStringLiteral("NAME"), word);
    settings::SaveSetting(Section, word + QStringLiteral("PARAMS"), params);
    return SaveResult::Saved;
}

void DeleteWord(const QString& word)
{
    settings::DeleteSetting(Section, word + QStringLiteral("NAME"));
    settings::DeleteSetting(Section, word + QStringLiteral("PARAMS"));
}

QString overwriteQuestion(const QString& word)
{
    return word + QStringLiteral(" already exists in the list. Overwrite?");
}

QString deleteQuestion(const QString& word)
{
    return QStringLiteral("Delete ") + word + QStringLiteral(" from the list?");
}

// The start is sought back from the widened end, not from selStart, so a selection across several
// words gives the last one. In "state foo bar" a caret at 8 gives end 9 and start 6, the span {6,
// 3} for "foo".
definevalue::Span wordAtCaret(const QString& text, int selStart, int selLength)
{
    const QString stops = QStringLiteral(" \t") + consearch::LineBreaks.toString();
    const int end = consearch::forwardTo(text, selStart + selLength, stops);
    const int start = consearch::backTo(text, end, stops);
    return {start, end - start};
}

} // namespace conwords
