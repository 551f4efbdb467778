#pragma once

#include "Files.h"

// Joining a folder and a name: "" when the folder already ends in a separator.
namespace modGeneral {
using platform::files::PathSeparator;
}
