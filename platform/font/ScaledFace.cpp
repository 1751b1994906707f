#include "platform/font/ScaledFace.h"

#include "platform/font/FreeTypeLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ft2build.h>
#include FT_FREETYPE_H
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
    double ascent;
    double descent;
};

CellUnits CellOf(FT_Face face) {
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 != nullptr && os2->usWinAscent + os2->usWinDescent > 0) {
        return {static_cast<double>(os2->usWinAscent), static_cast<double>(os2->usWinDescent)};
    }
    return {static_cast<double>(face->ascender), static_cast<double>(-face->descender)};
}

Glyph CopyBitmap(FT_GlyphSlot slot) {
    Glyph glyph;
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
        std::memcpy(&glyph.coverage[static_cast<std::size_t>(row) * glyph.width],
                    bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch,
                    static_cast<std::size_t>(glyph.width));
    }
    return glyph;
}

} // namespace

std::shared_ptr<ScaledFace> ScaledFace::Open(std::shared_ptr<FreeTypeLibrary> library,
                                             const FaceFile& file, SizeRequest size) {
    if (!library || size.pixels <= 0) {
        return nullptr;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library->Get(), file.path.c_str(), file.index, &face) != 0) {
        return nullptr;
    }
    if (face->units_per_EM == 0) {
        FT_Done_Face(face);
        return nullptr;
    }
    std::shared_ptr<ScaledFace> scaled(new ScaledFace(std::move(library), face));
    scaled->ComputeMetrics(size);
    return scaled;
}

ScaledFace::ScaledFace(std::shared_ptr<FreeTypeLibrary> library, FT_FaceRec_* face)
    : library_(std::move(library)), face_(face) {}

ScaledFace::~ScaledFace() {
    FT_Done_Face(face_);
}

void ScaledFace::ComputeMetrics(SizeRequest size) {
    const CellUnits cell = CellOf(face_);
    const double unitsPerEm = face_->units_per_EM;
    const double em = size.measure == SizeRequest::Measure::Em
                          ? size.pixels
                          : size.pixels * unitsPerEm / (cell.ascent + cell.descent);
    FT_Set_Char_Size(face_, 0, std::max<FT_F26Dot6>(64, std::lround(em * 64)), 72, 72);
    const double scale = em / unitsPerEm;

    LineMetrics& m = metrics_;
    m.ascent = Round(cell.ascent * scale);
    m.descent = size.measure == SizeRequest::Measure::Cell ? size.pixels - m.ascent
                                                           : Round(cell.descent * scale);
    m.emPixels = std::max(1, Round(em));
    m.maxWidth = Round(face_->max_advance_width * scale);
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
    m.averageWidth = os2 != nullptr && os2->xAvgCharWidth > 0 ? Round(os2->xAvgCharWidth * scale)
                                                              : Advance(U'x');
    m.underlineThickness = std::max(1, Round(face_->underline_thickness * scale));
    // The line stays inside the cell even where rounding leaves little descent.
    m.underlineOffset = std::clamp(Round(-face_->underline_position * scale), 1,
                                   std::max(1, m.descent - m.underlineThickness));
    if (os2 != nullptr && os2->yStrikeoutSize > 0) {
        m.strikeThickness = std::max(1, Round(os2->yStrikeoutSize * scale));
        m.strikeOffset = Round(os2->yStrikeoutPosition * scale);
    } else {
        m.strikeThickness = m.underlineThickness;
        m.strikeOffset = m.ascent / 3;
    }
}

const Glyph& ScaledFace::GlyphOf(char32_t character) {
    auto found = glyphs_.find(character);
    if (found == glyphs_.end()) {
        found = glyphs_.emplace(character, Render(character)).first;
    }
    return found->second;
}

Glyph ScaledFace::Render(char32_t character) {
    if (IsControl(character)) {
        return Glyph{};
    }
    const FT_UInt index = FT_Get_Char_Index(face_, character);
    if (FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT) != 0 ||
        FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        return Glyph{};
    }
    return CopyBitmap(face_->glyph);
}

} // namespace platform::font
