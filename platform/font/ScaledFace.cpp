/*
 * Works out the line metrics of a face at one size and renders its glyphs on demand. Open computes
 * the metrics from the font's unscaled tables. FindGlyph answers from a map and calls Render for a
 * character not yet there, and Render gets a face ready for this size from Drawing. The FreeType
 * face, with its active size and glyph slot, is shared by every size of the file, so Drawing must
 * come before each load and the bitmap must be copied out before the next one.
 */
#include "platform/font/ScaledFace.h"

#include "platform/font/FontFile.h"
#include "platform/font/FreeTypeLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H

namespace platform::font {

namespace {

int Round(double value) {
    return static_cast<int>(std::lround(value));
}

bool IsControl(char32_t character) {
    return character < 0x20 || character == 0x7F;
}

// The ascent and descent that make up the cell, in font units. The OS/2 table's values are
// the ones a cell height refers to; fonts without them fall back to the horizontal header.
struct CellUnits {
    // Both are distances from the baseline, with the descent counted as positive downwards.
    double ascent;
    double descent;
};

CellUnits CellOf(FT_Face face) {
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // A table with both values zero is passed over, since their sum is a divisor for cell heights.
    if (os2 != nullptr && os2->usWinAscent + os2->usWinDescent > 0) {
        return {static_cast<double>(os2->usWinAscent), static_cast<double>(os2->usWinDescent)};
    }
    // FreeType gives the descender as negative below the baseline, so -200 becomes 200.
    return {static_cast<double>(face->ascender), static_cast<double>(-face->descender)};
}

Glyph CopyBitmap(FT_GlyphSlot slot) {
    Glyph glyph;
    // The advance is in 64ths of a pixel, and adding 32 rounds to the nearest: 415 (about 6.48)
    // gives 6 and 416 (6.5) gives 7.
    glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
        return glyph;
    }
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.rows = static_cast<int>(bitmap.rows);
    glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.rows);
    for (int row = 0; row < glyph.rows; ++row) {
        // Source rows lie pitch bytes apart, which can be more than the width; the copy packs them
        // without gaps.
        std::memcpy(&glyph.coverage[static_cast<std::size_t>(row) * glyph.width],
                    bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch,
                    static_cast<std::size_t>(glyph.width));
    }
    return glyph;
}

} // namespace

std::shared_ptr<ScaledFace> ScaledFace::Open(std::shared_ptr<FreeTypeLibrary> library,
                                             const FaceFile& file, SizeRequest size) {
    if (size.pixels <= 0) {
        return nullptr;
    }
    const std::shared_ptr<FontFile> open = FontFile::Open(library, file);
    if (!open) {
        return nullptr;
    }
    std::shared_ptr<ScaledFace> scaled(new ScaledFace(std::move(library), file));
    // The local pointer keeps the file open while its tables are read. It is not stored, so the
    // file can close again until a glyph is drawn.
    scaled->ComputeMetrics(open->Face(), size);
    return scaled;
}

ScaledFace::ScaledFace(std::shared_ptr<FreeTypeLibrary> library, FaceFile file)
    : library_(std::move(library)), file_(std::move(file)) {}

ScaledFace::~ScaledFace() {
    // Runs before the members go, so drawing_ still holds open the face that this size belongs to.
    if (size_ != nullptr) {
        FT_Done_Size(size_);
    }
}

void ScaledFace::ComputeMetrics(FT_Face face, SizeRequest size) {
    const CellUnits cell = CellOf(face);
    const double unitsPerEm = face->units_per_EM;
    // A cell height is turned into the em that fills it: with 2048 units per em, an ascent of 1900
    // and a descent of 500, a 24-pixel cell gives 24 * 2048 / 2400 = 20.48 pixels.
    const double em = size.measure == SizeRequest::Measure::Em
                          ? size.pixels
                          : size.pixels * unitsPerEm / (cell.ascent + cell.descent);
    // Kept in 64ths of a pixel, so an em of 20.48 becomes 1311; the least is 64, one pixel. It is
    // set before the fallback for the average width, which may need a rendered glyph.
    charSize_ = std::max<FT_F26Dot6>(64, std::lround(em * 64));
    const double scale = em / unitsPerEm;

    LineMetrics& m = metrics_;
    m.ascent = Round(cell.ascent * scale);
    // The remainder keeps the requested cell exact. With 2048 units per em, an ascent of 1600 and
    // a descent of 448 at 16 pixels are 12.5 and 3.5; rounding both would give 17, while this
    // gives 13 and 3.
    m.descent = size.measure == SizeRequest::Measure::Cell ? size.pixels - m.ascent
                                                           : Round(cell.descent * scale);
    m.emPixels = std::max(1, Round(em));
    m.maxWidth = Round(face->max_advance_width * scale);
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    m.averageWidth = os2 != nullptr && os2->xAvgCharWidth > 0 ? Round(os2->xAvgCharWidth * scale)
                                                              : Advance(U'x');
    // At least one pixel, however small the size. The offset's upper limit is held at 1 or more
    // because std::clamp needs it not to fall below the lower one: descent 1 less thickness 1
    // would be 0.
    m.underlineThickness = std::max(1, Round(face->underline_thickness * scale));
    // The line stays inside the cell even where rounding leaves little descent.
    m.underlineOffset = std::clamp(Round(-face->underline_position * scale), 1,
                                   std::max(1, m.descent - m.underlineThickness));
    if (os2 != nullptr && os2->yStrikeoutSize > 0) {
        m.strikeThickness = std::max(1, Round(os2->yStrikeoutSize * scale));
        m.strikeOffset = Round(os2->yStrikeoutPosition * scale);
    } else {
        // Without strikeout values the line takes the underline's thickness and sits a third of
        // the ascent up, 4 pixels for an ascent of 12.
        m.strikeThickness = m.underlineThickness;
        m.strikeOffset = m.ascent / 3;
    }
}

// The glyph from the map, rendered when first asked.
const Glyph& ScaledFace::FindGlyph(char32_t character) {
    auto found = glyphs_.find(character);
    // A character that failed to render is stored as an empty glyph too, so it is not tried again.
    if (found == glyphs_.end()) {
        found = glyphs_.emplace(character, Render(character)).first;
    }
    // The map's elements stay where they are as it grows.
    const char32_t index = character - kFirstPrintable;
    // The index is unsigned, so a character below kFirstPrintable wraps to a huge value and this
    // one test covers both ends.
    if (index < printable_.size()) {
        printable_[index] = &found->second;
    }
    return found->second;
}

FT_Face ScaledFace::Drawing() {
    if (size_ != nullptr) {
        // Another size of the same file may have been activated since the last call, so this is
        // done every time.
        FT_Activate_Size(size_);
        return drawing_->Face();
    }
    // The first failure is final for this object, which saves opening the file again for each new
    // character.
    if (failed_) {
        return nullptr;
    }
    std::shared_ptr<FontFile> open = FontFile::Open(library_, file_);
    FT_Size size = nullptr;
    if (!open || FT_New_Size(open->Face(), &size) != 0) {
        failed_ = true;
        return nullptr;
    }
    FT_Activate_Size(size);
    // This sets the face's active size, hence the activation just before. At 72 dots per inch a
    // point is a pixel, and a width of 0 means the same as the height.
    if (FT_Set_Char_Size(open->Face(), 0, charSize_, 72, 72) != 0) {
        FT_Done_Size(size);
        failed_ = true;
        return nullptr;
    }
    // Both members are set only after everything succeeded, so a size_ that is not null implies an
    // open drawing_.
    drawing_ = std::move(open);
    size_ = size;
    return drawing_->Face();
}

Glyph ScaledFace::Render(char32_t character) {
    if (IsControl(character)) {
        return Glyph{};
    }
    FT_Face face = Drawing();
    if (face == nullptr) {
        return Glyph{};
    }
    // A character the font lacks gives index 0, and the font's own missing-character glyph is
    // drawn.
    const FT_UInt index = FT_Get_Char_Index(face, character);
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        return Glyph{};
    }
    return CopyBitmap(face->glyph);
}

} // namespace platform::font
