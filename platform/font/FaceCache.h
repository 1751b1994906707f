// Faces load once per (face name, style, size): every font made with the same description
// shares one ScaledFace and so one glyph cache.
#pragma once

#include "platform/font/FaceMatcher.h"
#include "platform/font/ScaledFace.h"

#include <memory>
#include <optional>
#include <string>

namespace platform::font {

struct FaceRequest {
    std::string family; // UTF-8
    Weight weight = Weight::Regular;
    Slant slant = Slant::Upright;
    SizeRequest size;
};

// The face for a request, or nullptr when no font file can be found or opened.
std::shared_ptr<ScaledFace> FaceFor(const FaceRequest& request);

// Keeps the face matches in a file in the folder between starts (MatchCache), so that a
// start with nothing changed never reads fontconfig's configuration; nothing: each run
// asks fontconfig (the default, and what tests and the simulator use). The matches made so
// far are forgotten.
void KeepFaceMatchesIn(const std::optional<std::string>& folder);

} // namespace platform::font
