/*
 * Matches a name against a wildcard pattern by walking both from left to right. matchFrom handles
 * one pattern element per round, hands bracket lists to matchList and calls itself to try the
 * places where a "*" may end.
 */
#include "Pattern.h"

namespace platform {
namespace {

// Matches one bracket list at p (p points behind "["); sets next to the
// position behind "]". A list without "]" matches a literal "[".
bool matchList(const QString& pat, int p, QChar c, int* next, bool* valid)
{
    // The search starts one character late, so a "]" directly behind "[" or "[!" is a member of
    // the list and not its end. For "[!A-C]X" p is 1, close is 5 and next becomes 6, the "X".
    const int close = int(pat.indexOf(']', p + (p < pat.size() && pat[p] == '!' ? 2 : 1)));
    if (close < 0) {
        *valid = false;
        return false;
    }
    *valid = true;
    *next = close + 1;
    bool negate = false;
    if (p < close && pat[p] == '!') {
        negate = true;
        ++p;
    }
    bool found = false;
    for (int i = p; i < close; ++i) {
        // A range needs a character on both sides of the "-" inside the list; in "[A-]" the "-"
        // stands for itself.
        if (i + 2 < close && pat[i + 1] == '-') {
            if (c >= pat[i] && c <= pat[i + 2]) found = true;
            i += 2;
        } else if (pat[i] == c) {
            found = true;
        }
    }
    return found != negate;
}

bool matchFrom(const QString& s, int i, const QString& pat, int p)
{
    while (p < pat.size()) {
        const QChar pc = pat[p];
        if (pc == '*') {
            while (p < pat.size() && pat[p] == '*')
                ++p;
            if (p == pat.size()) return true;
            // Tries the rest of the pattern at each position, the shortest run first. The
            // recursive call matches through to the end of the name, so nothing is left to do here
            // once all positions fail.
            for (int k = i; k <= s.size(); ++k)
                if (matchFrom(s, k, pat, p)) return true;
            return false;
        }
        // The name is used up but the pattern still wants a character. A trailing "*" has already
        // returned above.
        if (i >= s.size()) return false;
        const QChar c = s[i];
        if (pc == '?') {
            ++p;
        } else if (pc == '#') {
            if (c < '0' || c > '9') return false;
            ++p;
        } else if (pc == '[') {
            int next = 0;
            bool valid = false;
            const bool hit = matchList(pat, p + 1, c, &next, &valid);
            if (!valid) {
                if (c != '[') return false;
                ++p;
            } else {
                if (!hit) return false;
                p = next;
            }
        } else {
            if (c != pc) return false;
            ++p;
        }
        ++i;
    }
    // The pattern must cover the whole name: "AB" does not match "ABC".
    return i == s.size();
}

} // namespace

bool likeMatch(const QString& name, const QString& pattern)
{
    return matchFrom(name.toUpper(), 0, pattern.toUpper(), 0);
}

} // namespace platform
