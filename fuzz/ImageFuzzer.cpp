// The image decoder on any bytes a picture file could hold, through both of its entry
// points: DecodeImage on the bytes at once, and the decoder library's parameter block fed
// by a callback in small pieces. Either refuses the data or gives a bitmap within the
// decoder's size limits, and both agree on which.
#include "fuzz/FuzzCheck.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObject.h"
#include "platform/image/Image.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace {

constexpr LONG kMaxSide = 10000;
constexpr LONG kMaxPixels = 4096 * 4096;

struct Feed {
    std::span<const std::uint8_t> data;
    std::size_t piece = 1;
};

DWORD DeliverPiece(LPSTR buffer, DWORD bufferMax, LPARAM lParam) {
    Feed& feed = *reinterpret_cast<Feed*>(lParam);
    std::size_t count = std::min({feed.data.size(), feed.piece, std::size_t{bufferMax}});
    std::memcpy(buffer, feed.data.data(), count);
    feed.data = feed.data.subspan(count);
    return static_cast<DWORD>(count);
}

// Checks the bitmap's size and deletes it; false for no bitmap.
bool CheckAndDelete(HBITMAP bitmap) {
    if (bitmap == nullptr) {
        return false;
    }
    BITMAP info{};
    Require(GetObjectW(bitmap, sizeof info, &info) == sizeof info, "a decoded bitmap is a bitmap");
    Require(info.bmWidth > 0 && info.bmHeight > 0 && info.bmWidth <= kMaxSide &&
                info.bmHeight <= kMaxSide &&
                std::int64_t{info.bmWidth} * info.bmHeight <= kMaxPixels,
            "a decoded picture is within the size limits");
    Require(DeleteObject(bitmap) != FALSE, "a decoded bitmap can be deleted");
    return true;
}

bool DecodeInPieces(const std::uint8_t* data, std::size_t size) {
    // The piece size comes from the data itself, so that every split is tried.
    Feed feed{{data, size}, std::size_t{1} + data[size - 1] % 64u};
    std::vector<BYTE> buffer(size);
    HBITMAP bitmap = nullptr;
    DecompressImageInfo info{};
    info.dwSize = sizeof info;
    info.pbBuffer = buffer.data();
    info.dwBufferMax = static_cast<DWORD>(buffer.size());
    info.phBM = &bitmap;
    info.iBitDepth = 24;
    info.lParam = reinterpret_cast<LPARAM>(&feed);
    info.iScale = 100;
    info.iMaxWidth = kMaxSide;
    info.iMaxHeight = kMaxSide;
    info.pfnGetData = DeliverPiece;
    HRESULT result = DecompressImageIndirect(&info);
    Require(SUCCEEDED(result) == (bitmap != nullptr), "a bitmap comes exactly with success");
    return CheckAndDelete(bitmap);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::size_t bitmaps = platform::gdi::CountLiveObjects(platform::gdi::ObjectKind::Bitmap);
    bool whole = CheckAndDelete(platform::image::DecodeImage(data, size));
    if (size > 0) {
        Require(DecodeInPieces(data, size) == whole, "both entry points decode the same data");
    }
    Require(platform::gdi::CountLiveObjects(platform::gdi::ObjectKind::Bitmap) == bitmaps,
            "the decoder keeps no bitmap of its own");
    return 0;
}
