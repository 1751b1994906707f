// The cells of a single line of text centred in a control, one per character, so that a
// control whose text changes many times a second repaints only the characters that changed.
// The advances of the font's printable ASCII characters are measured once, as they are
// first met; a text with any other character has no cells and is repainted whole.
#pragma once

#include "platform/Windows.h"

#include <array>
#include <string_view>
#include <vector>

namespace shell::controls {

class GlyphCells {
public:
    struct Cell {
        WCHAR character;
        int left;
        int right;
        bool operator==(const Cell&) const = default;
    };

    // The font stays the caller's and must outlive this.
    explicit GlyphCells(HFONT font) : font_(font) {}

    // The cells of text centred in width (as DT_CENTER places it); false, with no cells,
    // when a character has no measured advance.
    bool LayOut(std::u16string_view text, int width, std::vector<Cell>& cells);
    // Invalidates, in the window's full height, the cells that differ between two layouts of
    // the same window, widened by the ink a glyph may have beyond its advance.
    static void InvalidateChanged(HWND window, const std::vector<Cell>& before,
                                  const std::vector<Cell>& after);

private:
    int Advance(WCHAR character);

    HFONT font_;
    std::array<int, 128> advances_{}; // 0: not measured yet
};

} // namespace shell::controls
