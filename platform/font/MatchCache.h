// Face matches kept between starts. Reading fontconfig's configuration and matching a face
// is most of a start's work, yet the answer is the same from one start to the next while
// nothing it depends on changes. The file keeps each match with a stamp (type, device,
// inode, size, modification time) of every file and folder the matches depend on, and the
// values of the variables fontconfig reads; a start trusts the matches only while all of it
// is unchanged, and otherwise asks fontconfig again and writes the file anew.
#pragma once

#include "platform/font/FaceMatcher.h"

#include <compare>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::font {

struct FaceStyle {
    std::string family; // UTF-8, as asked for
    Weight weight = Weight::Regular;
    Slant slant = Slant::Upright;
    auto operator<=>(const FaceStyle&) const = default;
};

class MatchCache {
public:
    // Reads the file; one that is missing, damaged or out of date holds no match.
    explicit MatchCache(std::string file);

    std::optional<FaceFile> Find(const FaceStyle& style) const;

    // Adds a match fontconfig gave (replacing one kept for the style) and writes the file
    // again, stamped with the dependencies as they are now and every match's font file.
    // An errno value, 0 when written; the match is not kept when a name holds a tab or a
    // line break.
    int Keep(const FaceStyle& style, const FaceFile& file,
             const std::vector<std::string>& dependencies);

private:
    void Read();
    bool ReadEntry(const std::vector<std::string>& fields);

    std::string file_;
    std::map<FaceStyle, FaceFile> matches_;
};

} // namespace platform::font
