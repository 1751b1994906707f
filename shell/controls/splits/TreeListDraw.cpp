#include "shell/controls/splits/TreeListCtrl.h"

#include <algorithm>

namespace shell {

namespace {

// Room left of a cell's text.
constexpr int kTextIndent = 2;

HIMAGELIST NormalImages(HWND tree) {
    return reinterpret_cast<HIMAGELIST>(SendMessageW(tree, TVM_GETIMAGELIST, TVSIL_NORMAL, 0));
}

void Fill(HDC dc, const RECT& rect, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

} // namespace

LRESULT CTreeListCtrl::OnCustomDraw(NMTVCUSTOMDRAW& draw) {
    NMCUSTOMDRAW& stage = draw.nmcd;
    switch (stage.dwDrawStage) {
    case CDDS_PREPAINT:
        // The whole tree is drawn shifted by the sideways scroll position.
        SetViewportOrgEx(stage.hdc, offset_, 0, nullptr);
        images_ = NormalImages(Tree());
        treeFont_ = reinterpret_cast<HFONT>(SendMessageW(Tree(), WM_GETFONT, 0, 0));
        return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT: {
        drawnState_ = stage.uItemState;
        stage.uItemState &= ~static_cast<UINT>(CDIS_SELECTED | CDIS_FOCUS);
        drawnRect_ = LabelRect(Tree(), reinterpret_cast<HTREEITEM>(stage.dwItemSpec));
        // The row's fill will cover the tree's own label, so the tree need not draw it: the
        // label leaves the paint's clip until the row's post-paint.
        labelHidden_ = paintClip_ != nullptr && FillsRow() && RectVisible(stage.hdc, &drawnRect_);
        if (labelHidden_) {
            ExcludeClipRect(stage.hdc, drawnRect_.left, drawnRect_.top, drawnRect_.right,
                            drawnRect_.bottom);
        }
        return CDRF_NOTIFYPOSTPAINT;
    }
    case CDDS_ITEMPOSTPAINT: {
        const bool labelHidden = labelHidden_;
        if (labelHidden_) {
            SelectClipRgn(stage.hdc, paintClip_);
            labelHidden_ = false;
        }
        DrawRow(draw, labelHidden);
        return CDRF_DODEFAULT;
    }
    default:
        return CDRF_DODEFAULT;
    }
}

// A selected row is filled with the highlight; without images every row is filled, so
// that the tree's label never shows under the cell of column 0.
bool CTreeListCtrl::FillsRow() const {
    return (drawnState_ & CDIS_SELECTED) != 0 || images_ == nullptr;
}

// The highlight spans the row from the label to the last column, so that the other cells'
// highlighted text stays on the highlight. A row that is not selected and whose label the
// tree did not draw already shows the tree's own background there.
void CTreeListCtrl::DrawRow(const NMTVCUSTOMDRAW& draw, bool labelHidden) {
    HDC dc = draw.nmcd.hdc;
    auto node = reinterpret_cast<HTREEITEM>(draw.nmcd.dwItemSpec);
    auto found = rows_.find(node);
    bool selected = (drawnState_ & CDIS_SELECTED) != 0;
    bool focused = (drawnState_ & CDIS_FOCUS) != 0;
    RECT rowRect = drawnRect_;
    rowRect.right = std::max(rowRect.right, static_cast<LONG>(totalWidth_));
    if (focused && images_ != nullptr) {
        RECT focus = rowRect;
        focus.left = 1;
        DrawFocusRect(dc, &focus);
    }
    // Every cell lies in the row's rectangle: a row painted only left of it (its tree lines)
    // has nothing more to draw.
    if (!RectVisible(dc, &rowRect)) {
        return;
    }
    if (FillsRow() && (selected || !labelHidden)) {
        Fill(dc, rowRect, selected ? GetSysColor(COLOR_HIGHLIGHT) : draw.clrTextBk);
    }
    if (found == rows_.end()) {
        return;
    }
    SetBkMode(dc, TRANSPARENT);
    bool highlighted = selected || focused;
    const Row& row = found->second;
    // A cell draws only inside itself, so a cell outside the painted part is passed over.
    for (std::size_t column = 0; column < row.size() && column < extents_.size(); ++column) {
        RECT rect{extents_[column].left, drawnRect_.top, extents_[column].right, drawnRect_.bottom};
        if (column == 0) {
            rect.left = drawnRect_.left;
        }
        if (!RectVisible(dc, &rect)) {
            continue;
        }
        const CellData& cell = row[column];
        COLORREF colour = (cell.mask & TLCF_COLOR) != 0 ? cell.colour : draw.clrText;
        DrawCell(dc, cell, column, rect, highlighted ? GetSysColor(COLOR_HIGHLIGHTTEXT) : colour);
    }
}

void CTreeListCtrl::DrawCell(HDC dc, const CellData& cell, std::size_t column, RECT rect,
                             COLORREF colour) {
    if ((cell.mask & TLCF_IMAGE) != 0) {
        int width = 0;
        int height = 0;
        if (ImageList_GetIconSize(images_, &width, &height)) {
            int saved = SaveDC(dc);
            IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
            int top = rect.top + (rect.bottom - rect.top - height) / 2;
            ImageList_Draw(images_, static_cast<int>(cell.image), dc, rect.left, top,
                           ILD_TRANSPARENT);
            RestoreDC(dc, saved);
            rect.left += width;
        }
    }
    if ((cell.mask & TLCF_TEXT) == 0) {
        return;
    }
    rect.left += kTextIndent;
    SetTextColor(dc, colour);
    HFONT font = (cell.mask & TLCF_STYLE) != 0 ? StyledFont(cell.style)
                                               : ColumnFontOr(static_cast<int>(column), treeFont_);
    // The tree paints in its own font, so a cell in that font needs no selecting.
    HGDIOBJ previous = font != nullptr && font != treeFont_ ? SelectObject(dc, font) : nullptr;
    UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    if ((cell.mask & TLCF_FORMAT) != 0) {
        format |= cell.format;
    }
    DrawTextW(dc, cell.text.c_str(), static_cast<int>(cell.text.size()), &rect, format);
    if (previous != nullptr) {
        SelectObject(dc, previous);
    }
}

// The tree's font with a cell's style bits; made once per style while the font stays.
HFONT CTreeListCtrl::StyledFont(DWORD style) {
    auto found = styledFonts_.find(style);
    if (found != styledFonts_.end()) {
        return found->second;
    }
    auto base = reinterpret_cast<HFONT>(SendMessageW(Tree(), WM_GETFONT, 0, 0));
    if (base == nullptr) {
        base = reinterpret_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    }
    LOGFONTW description{};
    GetObjectW(base, sizeof(description), &description);
    if ((style & TLCS_BOLD) != 0) {
        description.lfWeight += 300;
    }
    description.lfItalic = (style & TLCS_ITALIC) != 0 ? 1 : 0;
    description.lfUnderline = (style & TLCS_UNDERLINE) != 0 ? 1 : 0;
    description.lfStrikeOut = (style & TLCS_STRIKEOUT) != 0 ? 1 : 0;
    HFONT font = CreateFontIndirectW(&description);
    styledFonts_[style] = font;
    return font;
}

void CTreeListCtrl::ForgetStyledFonts() {
    for (auto& [style, font] : styledFonts_) {
        DeleteObject(font);
    }
    styledFonts_.clear();
}

} // namespace shell
