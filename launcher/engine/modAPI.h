#pragma once

#include "WindowSystem.h"

#include <QString>

// Searches over other programs' windows, through the installed window system.
namespace modAPI {

// The first top-level window in z-order (children of start, when given)
// whose caption matches the "like" pattern, letter case ignored; 0 for none.
// Captions are compared by their first 254 characters.
platform::WindowId FindWindowLike(platform::WindowId start, const QString& pattern);

// Waits for a top-level window captioned exactly title (letter case
// ignored), letting events run meanwhile. False when none came in time.
bool WaitForWindow(const QString& title, int timeoutMs = 30000);

} // namespace modAPI
