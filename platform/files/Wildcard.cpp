#include "platform/files/Wildcard.h"

#include "platform/kernel/WideString.h"

#include <cstddef>
#include <string>

namespace platform::files {

namespace {

// One character per element, so that '?' takes a surrogate pair as one character.
std::u32string CodePoints(std::u16string_view text) {
    std::u32string points;
    points.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t unit = towlower(text[i]);
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            unit = 0x10000 + ((unit - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        points.push_back(unit);
    }
    return points;
}

} // namespace

bool HasWildcard(std::u16string_view pattern) {
    return pattern.find_first_of(u"*?") != std::u16string_view::npos;
}

bool MatchesWildcard(std::u16string_view pattern, std::u16string_view name) {
    if (pattern == u"*.*") {
        return true;
    }
    std::u32string p = CodePoints(pattern);
    std::u32string n = CodePoints(name);
    // Greedy matching that backs up only to the latest '*': each star restarts the match of
    // what follows it one character further on.
    std::size_t pi = 0, ni = 0;
    std::size_t starAt = std::u32string::npos, resumeAt = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == U'?' || p[pi] == n[ni])) {
            ++pi;
            ++ni;
        } else if (pi < p.size() && p[pi] == U'*') {
            starAt = pi++;
            resumeAt = ni;
        } else if (starAt != std::u32string::npos) {
            pi = starAt + 1;
            ni = ++resumeAt;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == U'*') {
        ++pi;
    }
    return pi == p.size();
}

} // namespace platform::files
