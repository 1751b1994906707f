// Finds the font file for a face name and style through fontconfig.
#pragma once

#include <optional>
#include <string>
#include <string_view>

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

} // namespace platform::font
