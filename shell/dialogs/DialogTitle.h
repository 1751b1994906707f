// A dialog's title: a text label over a static control, in bold white 10-point "Nina",
// either on the background its dialog hands out for statics or on a colour of its own.
#pragma once

#include "shell/controls/TextLabel.h"

#include <optional>

namespace shell {

class DialogTitle {
public:
    DialogTitle() = default;
    ~DialogTitle();
    DialogTitle(const DialogTitle&) = delete;
    DialogTitle& operator=(const DialogTitle&) = delete;

    // Attaches the label to the control and styles it, without redrawing; with a colour,
    // the title's background is a solid brush of it.
    void Attach(HWND control, std::optional<COLORREF> background = std::nullopt);
    // The brush for WM_CTLCOLORSTATIC of `child`: the title's own when child is the title
    // and it has one, else null.
    HBRUSH BrushFor(HWND child) const;

private:
    CTextLabel label_;
    HBRUSH brush_ = nullptr;
};

} // namespace shell
