#pragma once

#include <QString>

namespace platform::folders {

// The folder that holds the program and its libraries (read-only files
// kept beside the program are looked up here). MORVANE_PROGRAM_DIR overrides it.
QString programFolder();
// Where the program writes its own files: MORVANE_DATA_DIR, else
// $XDG_DATA_HOME/Morvane (default ~/.local/share/Morvane). Made on demand.
QString userDataFolder();

} // namespace platform::folders
