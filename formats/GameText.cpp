/*
 * Converts between bytes and QString in two encodings, Latin-1 and the code page, and pairs each
 * conversion with a read and a write of a whole file. A reader leaves the caller's text alone when
 * the file cannot be read. The code page writer converts everything before it touches the file, so
 * a refused text leaves the old content in place. The Latin-1 pair cannot refuse, so it is exact
 * only for characters up to U+00FF.
 */
#include "GameText.h"

#include "Files.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace formats::gametext {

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

namespace {

// Qt's converter for the code page comes from ICU; a Qt built without it
// falls back to one byte per character, which still round-trips.
constexpr const char* kCodePage = "windows-1252";

} // namespace

QString fromCodePage(const QByteArray& bytes)
{
    QStringDecoder decoder(kCodePage, QStringDecoder::Flag::Stateless);
    if (!decoder.isValid()) return fromBytes(bytes);
    return decoder(bytes);
}

bool toCodePage(const QString& text, QByteArray* bytes)
{
    QStringEncoder encoder(kCodePage, QStringEncoder::Flag::Stateless);
    if (!encoder.isValid()) {
        // The fallback has to refuse by itself what one byte cannot hold: U+0100 fails here,
        // U+00E9 goes on and becomes byte 0xE9.
        if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xFF; })) return false;
        *bytes = toBytes(text);
        return true;
    }
    // The conversion runs when its result becomes a QByteArray, so hasError means something only
    // after this line. The local copy keeps the caller's bytes untouched on failure.
    QByteArray out = encoder(text);
    if (encoder.hasError()) return false;
    *bytes = out;
    return true;
}

qsizetype firstOutsideCodePage(const QString& text)
{
    QByteArray bytes;
    if (toCodePage(text, &bytes)) return -1;
    // Only a refused text comes here: try one character (or surrogate pair) at a time.
    qsizetype i = 0;
    while (i < text.size()) {
        // A pair is tried whole because either half alone would be refused; a high surrogate at
        // the very end counts as one unit.
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        if (!toCodePage(text.mid(i, n), &bytes)) return i;
        i += n;
    }
    return 0;
}

bool readCodePageText(const QString& path, QString* text)
{
    QByteArray bytes;
    if (!platform::files::readFile(path, &bytes)) return false;
    *text = fromCodePage(bytes);
    return true;
}

bool writeCodePageText(const QString& path, const QString& text, QString* error)
{
    QByteArray bytes;
    if (!toCodePage(text, &bytes)) {
        if (error) *error = QStringLiteral("The text holds a character the file cannot hold.");
        return false;
    }
    return platform::files::replaceFile(path, bytes, error);
}

bool readText(const QString& path, QString* text)
{
    QByteArray bytes;
    if (!platform::files::readFile(path, &bytes)) return false;
    *text = fromBytes(bytes);
    return true;
}

bool writeText(const QString& path, const QString& text, QString* error)
{
    return platform::files::replaceFile(path, toBytes(text), error);
}

} // namespace formats::gametext
