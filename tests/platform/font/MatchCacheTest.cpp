// The face matches kept between starts: trusted only while the file is whole and nothing it
// was stamped with changed; anything else reads as no match, so that fontconfig is asked.
#include "platform/font/MatchCache.h"

#include "tests/platform/files/TempFolder.h"
#include "tests/platform/kernel/ScopedEnvironment.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace platform::font {
namespace {

namespace fs = std::filesystem;
using platform::testing::ReadText;
using platform::testing::TempFolder;
using platform::testing::WriteText;

const FaceStyle kNarrow{"Nina", Weight::Bold, Slant::Upright};

class KeptMatches : public ::testing::Test {
protected:
    // SetUp does not make the "cache" folder, so keeping the first match has to.
    std::string File() const { return (root_ / "cache" / "font-matches").string(); }
    std::string Font() const { return (root_ / "face.ttf").string(); }
    std::string Dependency() const { return (root_ / "fonts.conf").string(); }

    // A match of Font(), stamped with Dependency(), as an earlier start leaves it.
    void KeepOne() {
        // ASSERT_EQ leaves only this function when it fails, so a test that calls it runs on, and
        // the later checks have to notice the missing match.
        MatchCache cache(File());
        ASSERT_EQ(cache.Keep(kNarrow, FaceFile{Font(), 2}, {Dependency()}), 0);
    }
    // A new cache object knows only what is in the file, as at the program's next start.
    std::optional<FaceFile> FoundAfterRestart() const { return MatchCache(File()).Find(kNarrow); }

    void SetUp() override {
        // The cache stamps files without reading them as fonts or settings, so any text will do.
        WriteText(root_ / "face.ttf", "a font");
        WriteText(root_ / "fonts.conf", "<fontconfig/>");
    }

    TempFolder root_;
};

TEST_F(KeptMatches, AMissingFileHoldsNoneAndAKeptMatchIsFoundAtTheNextStart) {
    EXPECT_FALSE(MatchCache(File()).Find(kNarrow));
    KeepOne();
    EXPECT_EQ(FoundAfterRestart(), (FaceFile{Font(), 2}));
    // The weight is part of the key: the same family in regular is another style and has no match.
    EXPECT_FALSE(MatchCache(File()).Find(FaceStyle{"Nina", Weight::Regular, Slant::Upright}));
    struct stat info {};
    ASSERT_EQ(::stat(File().c_str(), &info), 0);
    // The file is open to the owner alone, and so is the folder made for it, checked below.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat((root_ / "cache").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(KeptMatches, EveryMatchKeptInARunIsWrittenAndAStyleKeepsItsLatest) {
    // An empty family is a valid key of its own.
    const FaceStyle other{"", Weight::Regular, Slant::Italic};
    {
        MatchCache cache(File());
        // This match names another file on purpose. The third call gives the same style again, and
        // the restart must find that one and not this.
        ASSERT_EQ(cache.Keep(kNarrow, FaceFile{Dependency(), 0}, {}), 0);
        ASSERT_EQ(cache.Keep(other, FaceFile{Font(), 1}, {}), 0);
        ASSERT_EQ(cache.Keep(kNarrow, FaceFile{Font(), 0}, {}), 0);
    }
    EXPECT_EQ(FoundAfterRestart(), (FaceFile{Font(), 0}));
    EXPECT_EQ(MatchCache(File()).Find(other), (FaceFile{Font(), 1}));
}

// Each change to what a match depends on makes every kept match untrusted.
struct StaleCase {
    const char* name;
    // A plain function pointer, so the changes below can capture nothing and get the folder as
    // their argument.
    void (*change)(const fs::path& root);
};

class StaleMatches : public KeptMatches, public ::testing::WithParamInterface<StaleCase> {};

TEST_P(StaleMatches, AreNotTrusted) {
    KeepOne();
    // Without this check the test would also pass for an entry that was never trusted in the first
    // place.
    ASSERT_TRUE(FoundAfterRestart());
    GetParam().change(root_.Path());
    EXPECT_FALSE(FoundAfterRestart());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, StaleMatches,
    ::testing::Values(StaleCase{"FontFileGone",
                                [](const fs::path& root) { fs::remove(root / "face.ttf"); }},
                      StaleCase{"FontFileReplaced",
                                [](const fs::path& root) {
                                    // The new file has the same six bytes, so its size gives
                                    // nothing away. It has to be noticed by what else sets it
                                    // apart, such as its inode or its time.
                                    WriteText(root / "new.ttf", "a font");
                                    fs::rename(root / "new.ttf", root / "face.ttf");
                                }},
                      StaleCase{"ConfigurationEdited",
                                [](const fs::path& root) {
                                    // This is 26 bytes in place of 13, so the size differs as well
                                    // as the content.
                                    WriteText(root / "fonts.conf", "<fontconfig> </fontconfig>");
                                }},
                      StaleCase{"ConfigurationTouched",
                                [](const fs::path& root) {
                                    // The time moves back five seconds while the content stays the
                                    // same. A check for a newer file would miss that, so any
                                    // difference in time has to count.
                                    fs::last_write_time(root / "fonts.conf",
                                                        fs::last_write_time(root / "fonts.conf") -
                                                            std::chrono::seconds(5));
                                }},
                      StaleCase{"ConfigurationGone",
                                [](const fs::path& root) { fs::remove(root / "fonts.conf"); }}),
    [](const ::testing::TestParamInfo<StaleCase>& info) { return info.param.name; });

TEST_F(KeptMatches, AFileThatWasMissingAndIsMadeSinceMakesThemUntrusted) {
    {
        MatchCache cache(File());
        // A dependency that does not exist is no error: its absence is what gets stamped, and the
        // entry is good for as long as it stays absent.
        ASSERT_EQ(cache.Keep(kNarrow, FaceFile{Font(), 0}, {(root_ / "later.conf").string()}), 0);
    }
    ASSERT_TRUE(FoundAfterRestart());
    WriteText(root_ / "later.conf", "<fontconfig/>");
    EXPECT_FALSE(FoundAfterRestart());
}

TEST_F(KeptMatches, AnotherLanguageOrConfigurationVariableMakesThemUntrusted) {
    const char* variables[][2] = {
        {"LANG", "de_DE.UTF-8"}, {"FONTCONFIG_FILE", "/elsewhere.conf"}, {"FC_LANG", "fr"}};
    for (const auto& [name, value] : variables) {
        SCOPED_TRACE(name);
        // The match is kept before the variable changes. In the other order the new value would be
        // recorded with it, and the match would rightly be found.
        KeepOne();
        ScopedEnvironment changed({{name, value}});
        EXPECT_FALSE(FoundAfterRestart());
    }
}

class DamagedMatches : public KeptMatches, public ::testing::WithParamInterface<const char*> {};

// The file as a good one would be with one line replaced by the case's text.
TEST_P(DamagedMatches, HoldNoneAndAreWrittenAgain) {
    KeepOne();
    const std::string good = ReadText(File());
    const std::size_t face = good.find("face\t");
    ASSERT_NE(face, std::string::npos);
    // Everything before the first face line stays, so the heading and the stamps are good and only
    // the face line can be at fault.
    WriteText(File(), good.substr(0, face) + GetParam());
    EXPECT_FALSE(FoundAfterRestart());
    // Keeping a match must work over a damaged file too, and leave one that reads back.
    KeepOne();
    EXPECT_TRUE(FoundAfterRestart());
}

// A good line has the family, weight, slant, a number and the path after "face", parted by tabs.
// The cases are a missing path, a weight of 7 that no style has, a negative number, an empty path,
// a path without a stamp, a line cut off before its path and its line feed, and two lines that are
// no entries at all.
INSTANTIATE_TEST_SUITE_P(Lines, DamagedMatches,
                         ::testing::Values("face\tNina\t1\t0\t2\n", "face\tNina\t7\t0\t2\tx\n",
                                           "face\tNina\t1\t0\t-2\tx\n", "face\tNina\t1\t0\t2\t\n",
                                           "face\tNina\t1\t0\t2\t/no/stamp/for/it.ttf\n",
                                           "face\tNina\t1\t0\t2", "garbage\n", "\n"));

TEST_F(KeptMatches, AnotherLayoutOrAnEmptyOrHugeFileHoldsNone) {
    KeepOne();
    const std::string good = ReadText(File());
    // The second case swaps only the heading and leaves every other line good, so the layout
    // number alone must rule it out. The third appends 1 << 20 line feeds, over a million bytes,
    // to a good file.
    const std::string cases[] = {"", "pacelot font matches 2" + good.substr(good.find('\n')),
                                 good + std::string(1 << 20, '\n')};
    for (const std::string& text : cases) {
        WriteText(File(), text);
        EXPECT_FALSE(FoundAfterRestart()) << text.size();
    }
}

TEST_F(KeptMatches, AFolderThatCannotBeMadeKeepsTheMatchForTheRunOnly) {
    WriteText(root_ / "cache", "a file where the folder would go");
    MatchCache cache(File());
    // The error of the failed write is reported, but the match stays in this object, so the same
    // run need not ask again. A new object finds nothing.
    EXPECT_EQ(cache.Keep(kNarrow, FaceFile{Font(), 0}, {}), ENOTDIR);
    EXPECT_EQ(cache.Find(kNarrow), (FaceFile{Font(), 0}));
    EXPECT_FALSE(FoundAfterRestart());
}

TEST_F(KeptMatches, ANameWithATabOrLineBreakIsNotKept) {
    MatchCache cache(File());
    // Tabs part the fields and line feeds end the entries, so a name or path holding one would
    // read back as something else. Both are refused before anything is written, which is why no
    // file exists at the end.
    EXPECT_EQ(cache.Keep(FaceStyle{"Ni\tna"}, FaceFile{Font(), 0}, {}), EINVAL);
    EXPECT_EQ(cache.Keep(kNarrow, FaceFile{Font() + "\nface", 0}, {}), EINVAL);
    EXPECT_FALSE(fs::exists(File()));
}

} // namespace
} // namespace platform::font
