/*
 * Binds the label to its control before any styling, then sets weight, colour, font and
 * transparency with redrawing turned off in each call, so the caller decides when the finished
 * title is painted.
 */
#include "shell/dialogs/TitleLabel.h"

namespace shell {

namespace {

constexpr COLORREF TitleTextColour = RGB(255, 255, 255);
constexpr int TitlePoints = 10;

} // namespace

void AttachTitleLabel(CTextLabel& label, HWND control) {
    label.Attach(control);
    label.SetBold(true, CTextLabel::Redraw::No);
    label.SetTextColor(TitleTextColour, CTextLabel::Redraw::No);
    label.SetFontName(u"Nina", CTextLabel::Redraw::No);
    label.SetFontSize(TitlePoints, CTextLabel::Redraw::No);
    label.SetTransparent(true, CTextLabel::Redraw::No);
}

} // namespace shell
