#pragma once

#include <QString>

// The files already in an extract folder: counting them before an extraction
// and emptying the folder for a delete-all choice.
namespace ExtractFolder {

// Files (and links to files) in the folder itself; dot files are hidden
// and subfolders are no files, so neither counts.
int countFiles(const QString& folder);

// Deletes each file of the folder by its own name, never through a pattern:
// dot files, subfolders and the file at keepPath (the open group) stay, a
// link goes as a link. A read-only file is not forced: when one is there
// nothing is deleted and the result is false, as it is when a delete fails.
// An empty folder is no failure.
bool deleteAllFiles(const QString& folder, const QString& keepPath);

// The message for a folder that could not be emptied (its first line alone
// where nothing is aborted).
QString deleteFailureLine(const QString& folder);
QString deleteFailureMessage(const QString& folder);

} // namespace ExtractFolder
