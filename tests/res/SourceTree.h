#pragma once

#include <cstdlib>
#include <filesystem>

namespace restest {

// The root of the source tree, where the scripts and pictures lie.
inline std::filesystem::path SourceRoot() {
    return PACELOT_SOURCE_DIR;
}

inline const char* const kEnglishScript = "res/pacelot.rc";

// The build's application folder, which holds the compiled language modules.
inline std::filesystem::path ApplicationFolder() {
    const char* fromTest = std::getenv("PACELOT_APP_DIR");
    return fromTest != nullptr ? fromTest : PACELOT_BUILD_APP_DIR;
}

} // namespace restest
