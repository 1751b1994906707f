#include "platform/font/FaceCache.h"

#include "platform/font/FreeTypeLibrary.h"

namespace platform::font {

namespace {

using StyleKey = std::tuple<std::string, Weight, Slant>;
using FaceKey = std::tuple<std::string, int, SizeRequest::Measure, int>;

// Both maps grow only with the distinct fonts the program asks for, a handful.
std::map<StyleKey, std::optional<FaceFile>>& MatchedFiles() {
    static std::map<StyleKey, std::optional<FaceFile>> files;
    return files;
}

std::map<FaceKey, std::shared_ptr<ScaledFace>>& OpenFaces() {
    static std::map<FaceKey, std::shared_ptr<ScaledFace>> faces;
    return faces;
}

const std::optional<FaceFile>& FileFor(const FaceRequest& request) {
    const StyleKey key{request.family, request.weight, request.slant};
    auto found = MatchedFiles().find(key);
    if (found == MatchedFiles().end()) {
        found = MatchedFiles()
                    .emplace(key, MatchFace(request.family, request.weight, request.slant))
                    .first;
    }
    return found->second;
}

} // namespace

std::shared_ptr<ScaledFace> FaceFor(const FaceRequest& request) {
    const std::optional<FaceFile>& file = FileFor(request);
    if (!file) {
        return nullptr;
    }
    const FaceKey key{file->path, file->index, request.size.measure, request.size.pixels};
    auto found = OpenFaces().find(key);
    if (found != OpenFaces().end()) {
        return found->second;
    }
    std::shared_ptr<ScaledFace> face =
        ScaledFace::Open(FreeTypeLibrary::Shared(), *file, request.size);
    if (face) {
        OpenFaces().emplace(key, face);
    }
    return face;
}

} // namespace platform::font
