#pragma once

#include "WindowSystem.h"

#include <QString>

// Searches over other programs' windows, through the installed window system.
namespace modAPI {

// The first top-level window in z-order (children of start, when given)
// whose caption matches the "like" pattern, letter case ignored; 0 for none.
// Captions are compared by their first 254 characters.
platform::WindowId FindWindowLike(platform::WindowId start, const QString& pattern);

// How a caption names the window waited for.
enum class TitleRule {
    Exact,  // the whole caption is the title, letter case ignored
    Begins, // the caption, leading blanks removed, begins with it, letter case counting
};

// Waits for a top-level window whose caption the rule takes for title,
// letting events run meanwhile; the window, or 0 when none came in time.
// With a pid whose window the layer knows, only that process's topmost
// window counts.
platform::WindowId WaitForWindow(const QString& title, int timeoutMs = 30000, qint64 pid = 0,
                                 TitleRule rule = TitleRule::Exact);

} // namespace modAPI
