// Faces load once per (face name, style, size): every font made with the same description
// shares one ScaledFace and so one glyph cache.
#pragma once

#include "platform/font/FaceMatcher.h"
#include "platform/font/ScaledFace.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace platform::font {

struct FaceRequest {
    std::string family; // UTF-8
    Weight weight = Weight::Regular;
    Slant slant = Slant::Upright;
    SizeRequest size;
};

// The face for a request, or nullptr when no font file can be found or opened.
std::shared_ptr<ScaledFace> FaceFor(const FaceRequest& request);

} // namespace platform::font
