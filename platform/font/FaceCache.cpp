#include "platform/font/FaceCache.h"

#include "platform/font/FreeTypeLibrary.h"
#include "platform/font/MatchCache.h"

#include <map>
#include <tuple>

namespace platform::font {

namespace {

constexpr const char* kMatchFile = "/font-matches";

using FaceKey = std::tuple<std::string, int, SizeRequest::Measure, int>;

struct Matched {
    std::optional<FaceFile> file;
    bool fromEarlierStart = false; // fontconfig has not given it in this run
};

// Both maps grow only with the distinct fonts the program asks for, a handful.
std::map<FaceStyle, Matched>& MatchedFiles() {
    static std::map<FaceStyle, Matched> files;
    return files;
}

std::map<FaceKey, std::shared_ptr<ScaledFace>>& OpenFaces() {
    static std::map<FaceKey, std::shared_ptr<ScaledFace>> faces;
    return faces;
}

std::optional<MatchCache>& KeptMatches() {
    static std::optional<MatchCache> kept;
    return kept;
}

// Fontconfig's answer, kept for later starts when they are kept.
Matched MatchNow(const FaceStyle& style) {
    Matched matched{MatchFace(style.family, style.weight, style.slant)};
    if (matched.file && KeptMatches()) {
        KeptMatches()->Keep(style, *matched.file, MatchDependencies());
    }
    return matched;
}

Matched& FileFor(const FaceStyle& style) {
    auto found = MatchedFiles().find(style);
    if (found != MatchedFiles().end()) {
        return found->second;
    }
    std::optional<FaceFile> kept = KeptMatches() ? KeptMatches()->Find(style) : std::nullopt;
    Matched matched = kept ? Matched{kept, true} : MatchNow(style);
    return MatchedFiles().emplace(style, std::move(matched)).first->second;
}

std::shared_ptr<ScaledFace> Open(const FaceFile& file, SizeRequest size) {
    const FaceKey key{file.path, file.index, size.measure, size.pixels};
    auto found = OpenFaces().find(key);
    if (found != OpenFaces().end()) {
        return found->second;
    }
    std::shared_ptr<ScaledFace> face = ScaledFace::Open(FreeTypeLibrary::Shared(), file, size);
    if (face) {
        OpenFaces().emplace(key, face);
    }
    return face;
}

} // namespace

std::shared_ptr<ScaledFace> FaceFor(const FaceRequest& request) {
    const FaceStyle style{request.family, request.weight, request.slant};
    Matched& matched = FileFor(style);
    std::shared_ptr<ScaledFace> face = matched.file ? Open(*matched.file, request.size) : nullptr;
    // A kept match FreeType cannot open is out of date in a way no stamp showed.
    if (!face && matched.fromEarlierStart) {
        matched = MatchNow(style);
        face = matched.file ? Open(*matched.file, request.size) : nullptr;
    }
    return face;
}

void KeepFaceMatchesIn(const std::optional<std::string>& folder) {
    MatchedFiles().clear();
    KeptMatches().reset();
    if (folder) {
        KeptMatches().emplace(*folder + kMatchFile);
    }
}

} // namespace platform::font
