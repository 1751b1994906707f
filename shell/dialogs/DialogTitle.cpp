/*
 * Styles a static control as a title and owns the optional solid brush behind it, which BrushFor
 * offers when the dialog is asked for colours.
 */
#include "shell/dialogs/DialogTitle.h"

namespace shell {

namespace {

constexpr COLORREF TitleTextColour = RGB(255, 255, 255);
constexpr int TitlePoints = 10;

} // namespace

DialogTitle::~DialogTitle() {
    if (brush_ != nullptr) {
        DeleteObject(brush_);
    }
}

void DialogTitle::Attach(HWND control, std::optional<COLORREF> background) {
    label_.Attach(control);
    label_.SetBold(true, CTextLabel::Redraw::No);
    label_.SetTextColor(TitleTextColour, CTextLabel::Redraw::No);
    label_.SetFontName(u"Nina", CTextLabel::Redraw::No);
    label_.SetFontSize(TitlePoints, CTextLabel::Redraw::No);
    label_.SetTransparent(true, CTextLabel::Redraw::No);
    if (background) {
        brush_ = CreateSolidBrush(*background);
    }
}

HBRUSH DialogTitle::BrushFor(HWND child) const {
    // The null test keeps a null child from matching a label that has no window.
    return child != nullptr && child == label_.Window() ? brush_ : nullptr;
}

} // namespace shell
