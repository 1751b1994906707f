#include "shell/controls/GlyphCells.h"

#include <algorithm>

namespace shell::controls {

namespace {

// Ink a glyph may put beyond its advance on either side (bold faces overhang by a pixel).
constexpr int kInkOverhang = 2;

void Include(RECT& bounds, const GlyphCells::Cell& cell) {
    bounds.left = std::min<LONG>(bounds.left, cell.left - kInkOverhang);
    bounds.right = std::max<LONG>(bounds.right, cell.right + kInkOverhang);
}

} // namespace

int GlyphCells::Advance(WCHAR character) {
    if (character < 0x20 || character >= 0x7F) {
        return 0;
    }
    int& advance = advances_[character];
    if (advance == 0) {
        // A memory DC: releasing a window DC would present what it might have painted.
        HDC measuring = CreateCompatibleDC(nullptr);
        HGDIOBJ previous = SelectObject(measuring, font_);
        SIZE size{};
        if (GetTextExtentPoint32W(measuring, &character, 1, &size) && size.cx > 0) {
            advance = size.cx;
        }
        SelectObject(measuring, previous);
        DeleteDC(measuring);
    }
    return advance;
}

bool GlyphCells::LayOut(std::u16string_view text, int width, std::vector<Cell>& cells) {
    cells.clear();
    int total = 0;
    for (WCHAR character : text) {
        int advance = Advance(character);
        if (advance == 0) {
            cells.clear();
            return false;
        }
        cells.push_back(Cell{character, total, total + advance});
        total += advance;
    }
    const int left = (width - total) / 2;
    for (Cell& cell : cells) {
        cell.left += left;
        cell.right += left;
    }
    return true;
}

void GlyphCells::InvalidateChanged(HWND window, const std::vector<Cell>& before,
                                   const std::vector<Cell>& after) {
    RECT client{};
    GetClientRect(window, &client);
    // One rectangle round every changed cell: the characters that change together (the last
    // digits of a number) lie side by side.
    RECT changed{client.right, 0, client.left, client.bottom};
    for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
        bool inBefore = i < before.size();
        bool inAfter = i < after.size();
        if (inBefore && inAfter && before[i] == after[i]) {
            continue;
        }
        if (inBefore) {
            Include(changed, before[i]);
        }
        if (inAfter) {
            Include(changed, after[i]);
        }
    }
    if (changed.left < changed.right) {
        InvalidateRect(window, &changed, FALSE);
    }
}

} // namespace shell::controls
