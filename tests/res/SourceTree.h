#pragma once

#include <filesystem>

namespace restest {

// The root of the source tree, where the scripts and pictures lie.
inline std::filesystem::path SourceRoot() {
    return PACELOT_SOURCE_DIR;
}

inline const char* const kEnglishScript = "res/pacelot.rc";

} // namespace restest
