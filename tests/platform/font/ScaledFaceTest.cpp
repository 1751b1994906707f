// Scaled faces of one font file share its one FreeType face, each with a size of its own,
// and the file is open only while a face draws.
#include "platform/font/ScaledFace.h"

#include "platform/font/FreeTypeLibrary.h"
#include "tests/platform/files/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace platform::font {
namespace {

namespace fs = std::filesystem;
using platform::testing::TempFolder;
using platform::testing::WriteText;

constexpr SizeRequest kSmall{SizeRequest::Measure::Em, 12};
constexpr SizeRequest kLarge{SizeRequest::Measure::Cell, 40};

class ScaledFaceTest : public ::testing::Test {
protected:
    // A copy of the installed sans, which the test may take away.
    FaceFile Copy() {
        const std::optional<FaceFile> installed =
            MatchFace("DejaVu Sans", Weight::Regular, Slant::Upright);
        EXPECT_TRUE(installed);
        const fs::path copy = root_ / "sans.ttf";
        fs::copy_file(installed->path, copy, fs::copy_options::overwrite_existing);
        return FaceFile{copy.string(), installed->index};
    }
    static std::shared_ptr<ScaledFace> Open(const FaceFile& file, SizeRequest size) {
        return ScaledFace::Open(FreeTypeLibrary::Shared(), file, size);
    }
    // The glyph a face of this size draws when it is the only face of the file.
    static Glyph Alone(const FaceFile& file, SizeRequest size, char32_t character) {
        return Open(file, size)->GlyphOf(character);
    }

    TempFolder root_;
};

bool Same(const Glyph& a, const Glyph& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.rows == b.rows &&
           a.advance == b.advance && a.coverage == b.coverage;
}

TEST_F(ScaledFaceTest, SizesOfOneFileDrawAsTheyDoAlone) {
    const FaceFile file = Copy();
    const Glyph smallG = Alone(file, kSmall, U'g'), largeG = Alone(file, kLarge, U'g');
    const Glyph smallH = Alone(file, kSmall, U'h'), largeH = Alone(file, kLarge, U'h');
    ASSERT_FALSE(Same(smallG, largeG));

    // Drawn in turns, each face renders at its own size, whichever drew last.
    const std::shared_ptr<ScaledFace> small = Open(file, kSmall), large = Open(file, kLarge);
    EXPECT_TRUE(Same(small->GlyphOf(U'g'), smallG));
    EXPECT_TRUE(Same(large->GlyphOf(U'g'), largeG));
    EXPECT_TRUE(Same(small->GlyphOf(U'h'), smallH));
    EXPECT_TRUE(Same(large->GlyphOf(U'h'), largeH));
    EXPECT_EQ(large->Height(), 40);
}

// The printable ASCII glyphs are kept at hand after their first drawing: asked again, each
// character, at the edges of that range and outside it, still gets its own glyph.
TEST_F(ScaledFaceTest, EachCharacterKeepsItsGlyphWhenAskedAgain) {
    const FaceFile file = Copy();
    const char32_t characters[] = {0x1F, U' ', U'!', U'0', U'1',      U'9',
                                   U':', U'S', U'~', 0x7F, U'\u00E9', U'\u20AC'};
    const std::shared_ptr<ScaledFace> face = Open(file, kSmall);
    for (int round = 0; round < 2; ++round) {
        for (char32_t character : characters) {
            EXPECT_TRUE(Same(face->GlyphOf(character), Alone(file, kSmall, character)))
                << "U+" << std::hex << static_cast<unsigned>(character) << " round " << round;
        }
    }
}

TEST_F(ScaledFaceTest, FileRemovedAfterTheFaceIsMade) {
    struct Case {
        bool drewBefore;
        bool drawsAfter; // a face that drew keeps its file open
    };
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        const FaceFile file = Copy();
        const std::shared_ptr<ScaledFace> face = Open(file, kSmall);
        ASSERT_TRUE(face);
        if (c.drewBefore) {
            EXPECT_GT(face->Advance(U'a'), 0);
        }
        fs::remove(file.path);
        const Glyph& glyph = face->GlyphOf(U'b');
        EXPECT_EQ(!glyph.coverage.empty(), c.drawsAfter) << c.drewBefore;
        EXPECT_EQ(glyph.advance > 0, c.drawsAfter) << c.drewBefore;
        EXPECT_GT(face->Height(), 0) << "the metrics stay";
    }
}

TEST_F(ScaledFaceTest, NoFaceWhereNoFontOpens) {
    WriteText(root_ / "text.ttf", "not a font");
    WriteText(root_ / "empty.ttf", "");
    fs::create_directory(root_ / "folder.ttf");
    for (const char* name : {"text.ttf", "empty.ttf", "folder.ttf", "missing.ttf"}) {
        EXPECT_FALSE(Open(FaceFile{(root_ / name).string(), 0}, kSmall)) << name;
    }
    EXPECT_FALSE(Open(Copy(), SizeRequest{SizeRequest::Measure::Em, 0}));
    EXPECT_FALSE(Open(FaceFile{Copy().path, 5}, kSmall)) << "no fifth face in the file";
}

} // namespace
} // namespace platform::font
