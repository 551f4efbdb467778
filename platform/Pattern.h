#pragma once

#include <QString>

namespace platform {

// The "like" match: "*" any run of characters, "?" one character, "#" one
// digit, "[list]" one character of the list (ranges such as A-Z included),
// "[!list]" one character not in it. Both sides are upper-cased first.
bool likeMatch(const QString& name, const QString& pattern);

} // namespace platform
