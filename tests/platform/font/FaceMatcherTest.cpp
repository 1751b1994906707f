/*
 * Runs a table of family, weight and slant through MatchFace and compares the name of the chosen
 * font file with the expected one, which needs the DejaVu Sans, Condensed and Mono files to be
 * installed.
 */
#include "platform/font/FaceMatcher.h"

#include <gtest/gtest.h>
#include <string>

namespace platform::font {
namespace {

struct MatchCase {
    const char* family;
    Weight weight;
    Slant slant;
    const char* fileName;
};

std::string FileName(const std::string& path) {
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole name is returned.
    return path.substr(path.rfind('/') + 1);
}

TEST(MatchFace, NarrowFaceIsCondensedAndUnknownFacesAreTheDefaultSans) {
    // The lower-case "nina" shows that case does not matter, and the empty family that it is
    // treated like an unknown one.
    const MatchCase cases[] = {
        {"Nina", Weight::Regular, Slant::Upright, "DejaVuSansCondensed.ttf"},
        {"nina", Weight::Bold, Slant::Upright, "DejaVuSansCondensed-Bold.ttf"},
        {"Nina", Weight::Regular, Slant::Italic, "DejaVuSansCondensed-Oblique.ttf"},
        {"Nina", Weight::Bold, Slant::Italic, "DejaVuSansCondensed-BoldOblique.ttf"},
        {"No Such Face", Weight::Regular, Slant::Upright, "DejaVuSans.ttf"},
        {"No Such Face", Weight::Bold, Slant::Upright, "DejaVuSans-Bold.ttf"},
        {"", Weight::Regular, Slant::Italic, "DejaVuSans-Oblique.ttf"},
        {"System", Weight::Regular, Slant::Upright, "DejaVuSans.ttf"},
        {"DejaVu Sans Mono", Weight::Regular, Slant::Upright, "DejaVuSansMono.ttf"},
    };
    for (const MatchCase& c : cases) {
        const std::optional<FaceFile> file = MatchFace(c.family, c.weight, c.slant);
        // Stops here on no match, since the next line reads through the optional.
        ASSERT_TRUE(file.has_value()) << c.family;
        EXPECT_EQ(FileName(file->path), c.fileName) << '"' << c.family << '"';
    }
}

} // namespace
} // namespace platform::font
