/*
 * Turns a typed target into a URL by its prefix and hands it to the desktop, or to a replacement
 * function when one is set; a target with no accepted prefix becomes an invalid URL, which
 * ShellOpen takes as a refusal.
 */
#include "Shell.h"

#include "Dialogs.h"
#include "Files.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace platform::shell {
namespace {

std::function<bool(const QUrl&)>& opener()
{
    static std::function<bool(const QUrl&)> f;
    return f;
}

} // namespace

QUrl urlFor(const QString& target)
{
    const QString t = target.trimmed();
    if (t.isEmpty()) return QUrl();
    const QString lower = t.toLower();
    // Prefixes are tested on the lowered copy, but the URL is built from t, so the letter case of
    // its path and query survives.
    if (lower.startsWith("http://") || lower.startsWith("https://") || lower.startsWith("mailto:")) {
        const QUrl url(t, QUrl::StrictMode);
        return url.isValid() ? url : QUrl();
    }
    if (lower.startsWith("www.")) return QUrl("http://" + t, QUrl::StrictMode);
    if (t.startsWith('/')) {
        const QString path = files::resolvePath(target);
        return QFileInfo::exists(path) ? QUrl::fromLocalFile(path) : QUrl();
    }
    return QUrl();
}

bool ShellOpen(const QString& target)
{
    const QUrl url = urlFor(target);
    if (!url.isValid()) return false;
    // An empty function tests false, which is how setOpener with an empty one restores the
    // desktop.
    if (opener()) return opener()(url);
    return QDesktopServices::openUrl(url);
}

QString openFailedMessage()
{
    return QStringLiteral(
        "This file type is unknown or is not associated\r\nwith a program. Unable to open file.");
}

bool ShellOpenOrReport(const QString& target)
{
    if (ShellOpen(target)) return true;
    MsgBox(openFailedMessage(), vbOKOnly | vbExclamation, QStringLiteral("Morvane"));
    return false;
}

void setOpener(const std::function<bool(const QUrl&)>& f)
{
    opener() = f;
}

} // namespace platform::shell
