#include "SavedGames.h"

#include "Files.h"
#include "rtbText.h"

namespace savedgames {

namespace {

constexpr int kTitleStart = 26;

bool endsTitle(QChar c)
{
    // Bytes were read one to a character, so the binary rest of the file
    // shows up as control characters.
    if (c.category() == QChar::Other_Control) return true;
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

} // namespace

QString titleOf(const QString& text)
{
    if (text.size() <= kTitleStart) return QString();
    int end = kTitleStart;
    while (end < text.size() && !endsTitle(text.at(end)))
        ++end;
    QString title = text.mid(kTitleStart, end - kTitleStart);
    while (title.endsWith(QLatin1Char(' ')))
        title.chop(1);
    return title;
}

QStringList list(const QString& gameFolder, rtbText& buffer)
{
    QStringList entries;
    buffer.setText(QString());
    // No folder set: never look in the root instead.
    if (gameFolder.isEmpty()) return entries;
    for (char slot = '0'; slot <= '9'; ++slot) {
        const QString name = QStringLiteral("Game%1.sav").arg(QLatin1Char(slot));
        const QString path = platform::files::findEntry(gameFolder, name);
        if (path.isEmpty() || !platform::files::FileExists(path)) continue;
        // An unreadable file must not show the previous file's title.
        if (!buffer.load(path)) buffer.setText(QString());
        entries << QLatin1Char(slot) + QStringLiteral(" ") + titleOf(buffer.text());
    }
    buffer.setText(QString());
    return entries;
}

} // namespace savedgames
