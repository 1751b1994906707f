// One font file at one size: its line metrics and its rendered glyphs, each glyph rendered
// once and kept. The file is open only while the face draws: a font that is only made, or
// only measured for its cell, lets it go once its metrics are known.
#pragma once

#include "platform/font/FaceMatcher.h"

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_SizeRec_;

namespace platform::font {

class FontFile;
class FreeTypeLibrary;

// How a LOGFONTW height is meant: the em of the characters (a negative lfHeight), or the
// whole cell, ascent plus descent (a positive one).
struct SizeRequest {
    enum class Measure { Em, Cell };
    Measure measure = Measure::Em;
    int pixels = 0;
    bool operator==(const SizeRequest&) const = default;
};

// An anti-aliased glyph: coverage bytes, width x rows, tightly packed; left and top place
// its top-left corner relative to the pen on the baseline (top counts upwards).
struct Glyph {
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
    int advance = 0;
    std::vector<std::uint8_t> coverage;
};

// Whole pixels; ascent + descent is the cell height, which a Cell request gives exactly.
struct LineMetrics {
    int ascent = 0;
    int descent = 0;
    int emPixels = 0;
    int averageWidth = 0;
    int maxWidth = 0;
    int underlineOffset = 0; // below the baseline
    int underlineThickness = 1;
    int strikeOffset = 0; // above the baseline
    int strikeThickness = 1;
};

class ScaledFace {
public:
    // Nothing when FreeType cannot open the file.
    static std::shared_ptr<ScaledFace> Open(std::shared_ptr<FreeTypeLibrary> library,
                                            const FaceFile& file, SizeRequest size);
    ~ScaledFace();
    ScaledFace(const ScaledFace&) = delete;
    ScaledFace& operator=(const ScaledFace&) = delete;

    const LineMetrics& Metrics() const { return metrics_; }
    int Height() const { return metrics_.ascent + metrics_.descent; }
    // Control characters have no ink and no width; a character the face lacks gets the
    // face's missing-glyph box; none has any when the file no longer opens.
    const Glyph& GlyphOf(char32_t character) {
        // Below U+0020 the index wraps past the end.
        const char32_t index = character - kFirstPrintable;
        if (index < printable_.size() && printable_[index] != nullptr) {
            return *printable_[index];
        }
        return FindGlyph(character);
    }
    int Advance(char32_t character) { return GlyphOf(character).advance; }

private:
    ScaledFace(std::shared_ptr<FreeTypeLibrary> library, FaceFile file);
    void ComputeMetrics(FT_FaceRec_* face, SizeRequest size);
    // The file's face set to this size, opened on the first glyph; nullptr when it fails.
    FT_FaceRec_* Drawing();
    const Glyph& FindGlyph(char32_t character);
    Glyph Render(char32_t character);

    std::shared_ptr<FreeTypeLibrary> library_;
    FaceFile file_;
    long charSize_ = 0; // 26.6 points at 72 dpi: pixels
    std::shared_ptr<FontFile> drawing_;
    FT_SizeRec_* size_ = nullptr; // this face's size object in drawing_'s face
    bool failed_ = false;
    LineMetrics metrics_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    // The glyphs of U+0020 to U+007E (every character of a time and of a split's label) at
    // hand, without the map's division: a good part of drawing a small glyph.
    static constexpr char32_t kFirstPrintable = 0x20;
    std::array<const Glyph*, 0x7F - kFirstPrintable> printable_{};
};

} // namespace platform::font
