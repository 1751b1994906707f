// Matching a file name against a pattern of the last path part: '*' stands for any run of
// characters, '?' for exactly one, "*.*" for every name. Letters match without regard to
// case, as names on the handheld do.
#pragma once

#include <string_view>

namespace platform::files {

bool HasWildcard(std::u16string_view pattern);
bool MatchesWildcard(std::u16string_view pattern, std::u16string_view name);

} // namespace platform::files
