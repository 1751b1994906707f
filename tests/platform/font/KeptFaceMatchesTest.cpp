// Fonts with their matches kept between starts draw exactly what fontconfig's own matches
// draw, whatever state the kept file is in.
#include "platform/font/FaceCache.h"
#include "platform/font/MatchCache.h"
#include "platform/font/Text.h"
#include "tests/platform/files/TempFolder.h"
#include "tests/platform/font/TextCanvas.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace platform::font {
namespace {

namespace fs = std::filesystem;
using pacelot::test::ScopedFont;
using pacelot::test::TextCanvas;
using platform::testing::ReadText;
using platform::testing::TempFolder;
using platform::testing::WriteText;

// The canvas is two strips of this size, one above the other, with one line of text in each.
constexpr int kWidth = 160;
constexpr int kHeight = 20;
// Has to describe the same style as the first font in Drawn(), which gives no weight, or the tests
// would look up an entry that drawing never makes.
const FaceStyle kNarrow{"Nina", Weight::Regular, Slant::Upright};

// A line in the narrow face and one in the default sans, bold, as the tab strip draws them.
std::vector<std::uint32_t> Drawn() {
    TextCanvas canvas(kWidth, 2 * kHeight);
    RECT first{0, 0, kWidth, kHeight};
    RECT second{0, kHeight, kWidth, 2 * kHeight};
    {
        ScopedFont font(canvas.Dc(), -13, u"Nina");
        DrawTextW(canvas.Dc(), u"Athlète 1 — 14308 Cal", -1, &first, DT_SINGLELINE);
    }
    {
        ScopedFont font(canvas.Dc(), -12, u"Tahoma", 700);
        DrawTextW(canvas.Dc(), u"Ünal Ça 0:12.45", -1, &second, DT_SINGLELINE);
    }
    // Row by row from the top, 160 * 40 = 6400 pixels in all, so two drawings can be compared as
    // plain vectors.
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < 2 * kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            pixels.push_back(canvas.Pixel(x, y));
        }
    }
    return pixels;
}

std::string FileName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

class KeptFaces : public ::testing::Test {
protected:
    void SetUp() override {
        // Keeping is switched off before the reference is drawn, so that it comes from
        // fontconfig's answers alone and not from a folder that an earlier test had set.
        KeepFaceMatchesIn(std::nullopt);
        fontconfigDraws_ = Drawn();
    }
    // The setting lasts beyond the fixture, and the folder it names is removed right after this,
    // when root_ is destroyed.
    void TearDown() override { KeepFaceMatchesIn(std::nullopt); }

    std::string Folder() const { return (root_ / "cache").string(); }
    std::string File() const { return Folder() + "/font-matches"; }
    // Starts as the program does: the matches come from the folder's file.
    std::vector<std::uint32_t> DrawnAfterStart() {
        KeepFaceMatchesIn(Folder());
        return Drawn();
    }
    // A new MatchCache reads the file itself, so this shows what was written and not what the
    // running fonts remember.
    std::optional<FaceFile> KeptNarrow() const { return MatchCache(File()).Find(kNarrow); }

    TempFolder root_;
    std::vector<std::uint32_t> fontconfigDraws_;
};

TEST_F(KeptFaces, TheFirstStartKeepsItsMatchesAndTheNextDrawsTheSameWithThem) {
    EXPECT_EQ(DrawnAfterStart(), fontconfigDraws_);
    ASSERT_TRUE(KeptNarrow());
    EXPECT_EQ(FileName(KeptNarrow()->path), "DejaVuSansCondensed.ttf");
    const std::string kept = ReadText(File());
    EXPECT_EQ(DrawnAfterStart(), fontconfigDraws_);
    // The second start found what it needed, so it had nothing to add and the file is the same to
    // the byte.
    EXPECT_EQ(ReadText(File()), kept);
}

// Stamped as sound, yet no font: FreeType refuses it and fontconfig is asked after all.
TEST_F(KeptFaces, AKeptFileThatIsNoFontGivesWayToFontconfigsMatch) {
    WriteText(root_ / "broken.ttf", "not a font at all");
    ASSERT_EQ(MatchCache(File()).Keep(kNarrow, FaceFile{(root_ / "broken.ttf").string(), 0}, {}),
              0);
    EXPECT_EQ(DrawnAfterStart(), fontconfigDraws_);
    ASSERT_TRUE(KeptNarrow());
    // The bad entry has been replaced by fontconfig's answer, so the next start does not stumble
    // over it again.
    EXPECT_EQ(FileName(KeptNarrow()->path), "DejaVuSansCondensed.ttf");
}

TEST_F(KeptFaces, AKeptFontFileThatIsGoneGivesWayToFontconfigsMatch) {
    ASSERT_EQ(DrawnAfterStart(), fontconfigDraws_);
    // The entry names a real font at first, and only the removal below makes it useless. That
    // separates this case from the one of a file that is no font.
    fs::copy_file(KeptNarrow()->path, root_ / "copy.ttf");
    ASSERT_EQ(MatchCache(File()).Keep(kNarrow, FaceFile{(root_ / "copy.ttf").string(), 0}, {}), 0);
    fs::remove(root_ / "copy.ttf");
    EXPECT_EQ(DrawnAfterStart(), fontconfigDraws_);
    EXPECT_EQ(FileName(KeptNarrow()->path), "DejaVuSansCondensed.ttf");
}

TEST_F(KeptFaces, ADamagedFileIsWrittenAgain) {
    fs::create_directories(Folder());
    // The heading is right, but the face line names a file that no line of the file stamps, so the
    // entry must not be believed.
    WriteText(File(), "pacelot font matches 1\nface\tNina\t0\t0\t0\t/etc/passwd\n");
    EXPECT_EQ(DrawnAfterStart(), fontconfigDraws_);
    ASSERT_TRUE(KeptNarrow());
    EXPECT_EQ(FileName(KeptNarrow()->path), "DejaVuSansCondensed.ttf");
}

TEST_F(KeptFaces, AFolderThatCannotBeWrittenOnlyCostsTheMatching) {
    // A plain file in the folder's place stops it from being made for any user, where taking away
    // rights would not stop root.
    WriteText(root_ / "cache", "a file where the folder would go");
    EXPECT_EQ(DrawnAfterStart(), fontconfigDraws_);
    EXPECT_EQ(DrawnAfterStart(), fontconfigDraws_);
    // The file in the way must be neither replaced nor written to.
    EXPECT_EQ(ReadText(root_ / "cache"), "a file where the folder would go");
}

} // namespace
} // namespace platform::font
