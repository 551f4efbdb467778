/*
 * Converts between file bytes and Latin-1 text, leaving the look-up and the safe replace to
 * platform::files.
 */
#include "GameText.h"

#include "Files.h"

namespace platform::gametext {

// For CR LF this is the position of the CR, so a caller moving to the next line must step over
// both.
int lineEnd(const QString& text, int from)
{
    int end = from;
    while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
        ++end;
    return end;
}

QByteArray toBytes(const QString& text)
{
    return text.toLatin1();
}

QString fromBytes(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes);
}

bool readText(const QString& path, QString* text)
{
    QByteArray bytes;
    if (!files::readFile(path, &bytes)) return false;
    *text = fromBytes(bytes);
    return true;
}

bool writeText(const QString& path, const QString& text, QString* error)
{
    return files::replaceFile(path, toBytes(text), error);
}

} // namespace platform::gametext
