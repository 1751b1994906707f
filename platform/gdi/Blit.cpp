// Block transfers: PatBlt, BitBlt, StretchBlt and FillRect.
//
// A transfer walks the destination rectangle row by row inside the destination's clip, and
// feeds each row's source pixels (converted between colour and one-bit where the two DCs
// differ) and brush pixels to the raster operation.
#include "platform/gdi/Brush.h"
#include "platform/gdi/BrushFill.h"
#include "platform/gdi/DcTable.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/RasterOp.h"
#include "platform/kernel/LastError.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using platform::gdi::Brush;
using platform::gdi::DeviceContext;
using platform::gdi::IntersectRects;
using platform::gdi::IsEmptyRect;
using platform::gdi::RopCode;
using platform::gdi::RopSpan;
using platform::gdi::Surface;

namespace {

RECT NormalisedRect(int x, int y, int width, int height) {
    const LONG right = platform::gdi::AddCoordinates(x, width);
    const LONG bottom = platform::gdi::AddCoordinates(y, height);
    return RECT{std::min<LONG>(x, right), std::min<LONG>(y, bottom), std::max<LONG>(x, right),
                std::max<LONG>(y, bottom)};
}

// How source pixels become destination pixels when one side is one-bit: a one-bit source
// paints black as the destination's text colour and white as its background colour; a
// colour source becomes white where it equals its own background colour, black elsewhere.
class SourceConversion {
public:
    SourceConversion(const DeviceContext& source, const DeviceContext& destination)
        : fromMonochrome_(source.IsMonochrome() && !destination.IsMonochrome()),
          toMonochrome_(!source.IsMonochrome() && destination.IsMonochrome()),
          black_(destination.DevicePixel(destination.TextColour())),
          white_(destination.DevicePixel(destination.BackgroundColour())),
          sourceBackground_(source.DevicePixel(source.BackgroundColour())) {}

    bool IsIdentity() const { return !fromMonochrome_ && !toMonochrome_; }

    std::uint32_t operator()(std::uint32_t pixel) const {
        if (fromMonochrome_) {
            return pixel != 0 ? white_ : black_;
        }
        if (toMonochrome_) {
            // The unused top byte of a caller's DIB memory takes no part in the match.
            return (pixel & 0xFFFFFF) == sourceBackground_ ? 0xFFFFFF : 0;
        }
        return pixel;
    }

private:
    bool fromMonochrome_;
    bool toMonochrome_;
    std::uint32_t black_;
    std::uint32_t white_;
    std::uint32_t sourceBackground_;
};

// A copy of the source pixels when source and destination share a surface, so that an
// overlapping transfer reads the pixels as they were before it began.
std::unique_ptr<Surface> SnapshotIfShared(const Surface& source, const Surface& destination) {
    if (&source != &destination) {
        return nullptr;
    }
    auto copy = std::make_unique<Surface>(source.Width(), source.Height());
    for (int y = 0; y < source.Height(); ++y) {
        std::copy_n(source.Row(y), source.Width(), copy->Row(y));
    }
    return copy;
}

constexpr std::uint8_t kSourceCopy = RopCode(SRCCOPY);

// Whether a transfer's source rows are written into a scratch row first (converted or
// stretched) or read where they lie.
enum class Scratch { No, Yes };

// Row-by-row transfer. sourceRow(y, left, count, scratch) returns the source pixels for the
// destination row y, columns left to left + count.
template <class SourceRow>
void Transfer(DeviceContext& destination, const RECT& rect, std::uint8_t code, Scratch useScratch,
              SourceRow sourceRow) {
    const bool needsPattern = platform::gdi::RopNeedsPattern(code);
    const Brush* brush =
        needsPattern ? platform::gdi::FromHandle<Brush>(destination.SelectedBrush()) : nullptr;
    if (needsPattern && (brush == nullptr || brush->BrushStyle() == Brush::Style::Null)) {
        return;
    }
    Surface& target = *destination.Target();
    std::vector<std::uint32_t> pattern;
    std::vector<std::uint32_t> scratch;
    for (const RECT& clip : destination.Clip().Rects()) {
        const RECT part = IntersectRects(rect, clip);
        const int count = part.right - part.left;
        if (count <= 0) {
            continue;
        }
        // A plain copy reads its rows in place: no row buffers.
        if (needsPattern) {
            pattern.resize(static_cast<std::size_t>(count));
        }
        if (useScratch == Scratch::Yes) {
            scratch.resize(static_cast<std::size_t>(count));
        }
        if (code == kSourceCopy) {
            // The commonest transfer by far (every off-screen image shown) copies each row.
            const std::size_t bytes = static_cast<std::size_t>(count) * sizeof(std::uint32_t);
            for (LONG y = part.top; y < part.bottom; ++y) {
                std::memmove(target.Row(y) + part.left,
                             sourceRow(y, part.left, count, scratch.data()), bytes);
            }
            continue;
        }
        for (LONG y = part.top; y < part.bottom; ++y) {
            if (needsPattern) {
                brush->FillSpan(destination, part.left, y, count, pattern.data());
            }
            ApplyRopSpan(code, RopSpan{target.Row(y) + part.left,
                                       sourceRow(y, part.left, count, scratch.data()),
                                       needsPattern ? pattern.data() : nullptr, count});
        }
    }
}

// Maps the destination positions first to first + count (of length along the destination,
// negative when mirrored) onto a source run of sourceLength pixels from sourceStart
// (negative lengths run backwards), each from the source pixel under its centre.
std::vector<int> StretchMap(int first, int count, int length, int sourceStart, int sourceLength) {
    std::vector<int> map(static_cast<std::size_t>(count));
    const long long total = std::llabs(length);
    const long long sourceCount = std::llabs(sourceLength);
    for (int i = 0; i < count; ++i) {
        const long long position = first + i;
        const long long along = length > 0 ? position : total - 1 - position;
        const auto offset = static_cast<int>((2 * along + 1) * sourceCount / (2 * total));
        map[static_cast<std::size_t>(i)] =
            sourceLength > 0 ? sourceStart + offset : sourceStart - 1 - offset;
    }
    return map;
}

// The positions whose mapped source lies in 0 to limit; a map is monotonic, so they are one
// run [first, end).
std::pair<int, int> InsideRun(const std::vector<int>& map, int limit) {
    const auto inside = [limit](int at) { return at >= 0 && at < limit; };
    const auto first = std::find_if(map.begin(), map.end(), inside);
    const auto end = std::find_if_not(first, map.end(), inside);
    return {static_cast<int>(first - map.begin()), static_cast<int>(end - map.begin())};
}

struct BlitArea {
    int x;
    int y;
    int width;
    int height;
};

struct TransferDcs {
    DeviceContext* destination;
    DeviceContext* source; // nullptr when the operation reads no source
};

// Looks both DCs up. Gives the result to return at once (FALSE for a bad handle, PatBlt's
// for an operation that reads no source), or nothing when the transfer goes on.
std::optional<BOOL> StartTransfer(HDC destination, HDC source, DWORD rop, const BlitArea& area,
                                  TransferDcs& dcs) {
    const std::uint8_t code = RopCode(rop);
    dcs.destination = platform::gdi::CheckedDc(destination);
    if (dcs.destination == nullptr) {
        return FALSE;
    }
    if (!platform::gdi::RopNeedsSource(code)) {
        return PatBlt(destination, area.x, area.y, area.width, area.height, rop);
    }
    dcs.source = platform::gdi::CheckedDc(source);
    if (dcs.source == nullptr || dcs.source->Target() == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return std::nullopt;
}

// A transfer whose rows come from the source DC: readRow(pixels, convert, row, left, count,
// scratch) returns the converted source pixels of a destination row.
template <class ReadRow>
void TransferFromSource(const TransferDcs& dcs, const RECT& rect, std::uint8_t code, Scratch always,
                        ReadRow readRow) {
    if (IsEmptyRect(rect) || dcs.destination->Clip().IsEmpty()) {
        return;
    }
    const Surface& from = *dcs.source->Target();
    const auto snapshot = SnapshotIfShared(from, *dcs.destination->Target());
    const Surface& pixels = snapshot != nullptr ? *snapshot : from;
    const SourceConversion convert(*dcs.source, *dcs.destination);
    const Scratch useScratch =
        always == Scratch::Yes || !convert.IsIdentity() ? Scratch::Yes : Scratch::No;
    Transfer(*dcs.destination, rect, code, useScratch,
             [&](LONG row, LONG left, int count, std::uint32_t* scratch) {
                 return readRow(pixels, convert, row, left, count, scratch);
             });
}

} // namespace

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) {
    const std::uint8_t code = RopCode(rop);
    DeviceContext* context = platform::gdi::CheckedDc(dc);
    if (context == nullptr) {
        return FALSE;
    }
    if (platform::gdi::RopNeedsSource(code)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const Brush* brush = platform::gdi::FromHandle<Brush>(context->SelectedBrush());
    if (brush != nullptr) {
        platform::gdi::FillWithBrush(
            *context, context->ToTarget(NormalisedRect(x, y, width, height)), *brush, code);
    }
    return TRUE;
}

BOOL BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX,
            int sourceY, DWORD rop) {
    TransferDcs dcs{};
    if (const auto done =
            StartTransfer(destination, source, rop, BlitArea{x, y, width, height}, dcs)) {
        return *done;
    }
    if (width <= 0 || height <= 0) {
        return TRUE;
    }
    const Surface& from = *dcs.source->Target();
    const POINT sourceAt = dcs.source->ToTarget(sourceX, sourceY);
    RECT rect = dcs.destination->ToTarget(NormalisedRect(x, y, width, height));
    // Only the part whose source lies on the source surface is transferred.
    const LONG dx = platform::gdi::AddCoordinates(sourceAt.x, -rect.left);
    const LONG dy = platform::gdi::AddCoordinates(sourceAt.y, -rect.top);
    rect = IntersectRects(rect, RECT{-dx, -dy, from.Width() - dx, from.Height() - dy});
    TransferFromSource(dcs, rect, RopCode(rop), Scratch::No,
                       [dx, dy](const Surface& pixels, const SourceConversion& convert, LONG row,
                                LONG left, int count, std::uint32_t* scratch) {
                           const std::uint32_t* in = pixels.Row(row + dy) + left + dx;
                           if (convert.IsIdentity()) {
                               return in;
                           }
                           std::transform(in, in + count, scratch, convert);
                           return static_cast<const std::uint32_t*>(scratch);
                       });
    return TRUE;
}

BOOL StretchBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX,
                int sourceY, int sourceWidth, int sourceHeight, DWORD rop) {
    TransferDcs dcs{};
    if (const auto done =
            StartTransfer(destination, source, rop, BlitArea{x, y, width, height}, dcs)) {
        return *done;
    }
    if (width == 0 || height == 0 || sourceWidth == 0 || sourceHeight == 0) {
        return TRUE;
    }
    if (width == sourceWidth && height == sourceHeight && width > 0 && height > 0) {
        return BitBlt(destination, x, y, width, height, source, sourceX, sourceY, rop);
    }
    // Only the destination pixels inside the clip are mapped, however large the rectangle.
    const RECT rect = dcs.destination->ToTarget(NormalisedRect(x, y, width, height));
    const RECT drawn = IntersectRects(rect, dcs.destination->Clip().Bounds());
    if (IsEmptyRect(drawn)) {
        return TRUE;
    }
    const POINT sourceAt = dcs.source->ToTarget(sourceX, sourceY);
    const std::vector<int> columnMap = StretchMap(drawn.left - rect.left, drawn.right - drawn.left,
                                                  width, sourceAt.x, sourceWidth);
    const std::vector<int> rowMap = StretchMap(drawn.top - rect.top, drawn.bottom - drawn.top,
                                               height, sourceAt.y, sourceHeight);
    // The destination keeps its pixels where the mapped source lies outside the source.
    const Surface& from = *dcs.source->Target();
    const auto [firstColumn, endColumn] = InsideRun(columnMap, from.Width());
    const auto [firstRow, endRow] = InsideRun(rowMap, from.Height());
    const RECT visible{drawn.left + firstColumn, drawn.top + firstRow, drawn.left + endColumn,
                       drawn.top + endRow};
    TransferFromSource(dcs, visible, RopCode(rop), Scratch::Yes,
                       [&](const Surface& pixels, const SourceConversion& convert, LONG row,
                           LONG left, int count, std::uint32_t* scratch) {
                           const std::uint32_t* in =
                               pixels.Row(rowMap[static_cast<std::size_t>(row - drawn.top)]);
                           const int* map = columnMap.data() + (left - drawn.left);
                           for (int i = 0; i < count; ++i) {
                               scratch[i] = convert(in[map[i]]);
                           }
                           return static_cast<const std::uint32_t*>(scratch);
                       });
    return TRUE;
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    DeviceContext* context = platform::gdi::CheckedDc(dc);
    const Brush* fill = platform::gdi::ResolveBrush(brush);
    if (context == nullptr || rect == nullptr || fill == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    platform::gdi::FillWithBrush(*context, context->ToTarget(*rect), *fill);
    return 1;
}
