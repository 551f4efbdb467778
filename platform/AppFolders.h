#pragma once

#include <QString>

namespace platform::folders {

// The folder that holds the program and its libraries (read-only files
// kept beside the program are looked up here). MORVANE_PROGRAM_DIR overrides it.
QString programFolder();
// Where the program writes its own files: MORVANE_DATA_DIR, else
// $XDG_DATA_HOME/Morvane (default ~/.local/share/Morvane). Made on demand.
QString userDataFolder();
// A file the program only reads (the original files, the help file), found
// ignoring letter case beside the program, else in the user's data folder;
// the path beside the program when neither holds it.
QString programFile(const QString& name);

} // namespace platform::folders
