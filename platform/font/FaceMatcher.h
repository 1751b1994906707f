// Finds the font file for a face name and style through fontconfig.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::font {

struct FaceFile {
    std::string path;
    int index = 0; // the face within a collection file
    bool operator==(const FaceFile&) const = default;
};

enum class Weight { Regular, Bold };
enum class Slant { Upright, Italic };

// "Nina", the narrow face the handheld's dialogs ask for, is drawn with the condensed sans;
// a face that fontconfig does not know gets the default sans, never some unrelated font that
// fontconfig would offer as its nearest guess. Nothing only when no font is installed at all.
std::optional<FaceFile> MatchFace(std::string_view family, Weight weight, Slant slant);

// What a match depends on besides the font file it gives, so that a match kept from an
// earlier start is trusted only while none of it changed: the version of fontconfig, ...
int FontconfigVersion();
// ... the environment variables fontconfig reads (its files, the user's folders, the
// language that weighs in the choice) ...
const std::vector<const char*>& MatchVariables();
// ... and the files and folders it reads or would read: its configuration (with the
// user's, present or not), its font folders (a font added or removed changes its folder)
// and its cache folders. Starts fontconfig.
std::vector<std::string> MatchDependencies();

} // namespace platform::font
