#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace platform::shell {

// Opens a document, folder or address with the user's own programs.
// Local paths open as files; typed addresses only as http, https or mailto.
// False when the target was refused or could not be opened.
bool ShellOpen(const QString& target);

// ShellOpen for a command of the user: a failure is reported in the words of
// the user menu's message ("This file type is unknown ...").
bool ShellOpenOrReport(const QString& target);
// That message.
QString openFailedMessage();

// The URL ShellOpen would open, or an invalid one when it refuses the target.
QUrl urlFor(const QString& target);

// Test hook: receives the URL instead of the desktop; empty restores the desktop.
void setOpener(const std::function<bool(const QUrl&)>& opener);

} // namespace platform::shell
