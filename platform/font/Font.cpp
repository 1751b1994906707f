/*
 * Makes font objects from LOGFONTW descriptions. The height, face name, weight and italic flag
 * become a FaceRequest, and FaceFor answers it with a scaled face that fonts may share. A Font is
 * built only once there is a face, and it keeps its own copy of the description for Describe to
 * hand back.
 */
#include "platform/font/Font.h"

#include "platform/font/FaceCache.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/StockObjects.h"
#include "platform/kernel/Conversion.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace platform::font {

namespace {

// Heights past this are clamped: a glyph costs its em squared in bytes.
constexpr long long kMaxPixels = 512;
// A zero height asks for the default size, that of the system font.
constexpr int kDefaultEmPixels = 12;
// A request knows just two weights, so 600 and above is bold while 500 is regular.
constexpr LONG kBoldWeight = FW_SEMIBOLD;

SizeRequest SizeOf(LONG height) {
    if (height == 0) {
        return {SizeRequest::Measure::Em, kDefaultEmPixels};
    }
    // Widened before the absolute value is taken, because the most negative LONG has no positive
    // counterpart in its own width. A height of -600 becomes 512 and is still measured as an em.
    const long long magnitude = std::min(std::llabs(static_cast<long long>(height)), kMaxPixels);
    return {height < 0 ? SizeRequest::Measure::Em : SizeRequest::Measure::Cell,
            static_cast<int>(magnitude)};
}

// The search stops at LF_FACESIZE, so a name without a terminator yields all 32 units and nothing
// past the array is read. The view points into the description.
std::u16string_view FaceNameOf(const LOGFONTW& description) {
    const WCHAR* name = description.lfFaceName;
    return {name, static_cast<std::size_t>(std::find(name, name + LF_FACESIZE, u'\0') - name)};
}

FaceRequest RequestOf(const LOGFONTW& description) {
    return FaceRequest{platform::kernel::ToUtf8(FaceNameOf(description)),
                       description.lfWeight >= kBoldWeight ? Weight::Bold : Weight::Regular,
                       description.lfItalic != 0 ? Slant::Italic : Slant::Upright,
                       SizeOf(description.lfHeight)};
}

} // namespace

std::unique_ptr<Font> Font::Create(const LOGFONTW& description) {
    std::shared_ptr<ScaledFace> face = FaceFor(RequestOf(description));
    if (!face) {
        return nullptr;
    }
    return std::unique_ptr<Font>(new Font(description, std::move(face)));
}

Font::Font(const LOGFONTW& description, std::shared_ptr<ScaledFace> face)
    : GdiObject(kKind), description_(description), face_(std::move(face)) {
    // The face name need not be terminated in the caller's copy; ours always is.
    description_.lfFaceName[LF_FACESIZE - 1] = u'\0';
}

// A null buffer asks for the size needed. A buffer that is too small is left untouched and answers
// 0.
int Font::Describe(int bufferSize, void* buffer) const {
    constexpr int kSize = sizeof(LOGFONTW);
    if (buffer == nullptr) {
        return kSize;
    }
    if (bufferSize < kSize) {
        return 0;
    }
    std::memcpy(buffer, &description_, kSize);
    return kSize;
}

Font* SelectedFont(const gdi::DeviceContext& dc) {
    if (Font* font = gdi::FromHandle<Font>(dc.SelectedFont())) {
        return font;
    }
    return gdi::FromHandle<Font>(gdi::StockObject(SYSTEM_FONT));
}

} // namespace platform::font
