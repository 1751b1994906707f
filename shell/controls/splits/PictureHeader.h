// CPictureHeader: a header control repainted with a fill picture stretched over it, a
// separator picture between its items and white bold item texts.
#pragma once

#include "shell/window/WindowHost.h"

#include "platform/Windows.h"

namespace shell {

class CPictureHeader : public WindowHost {
public:
    CPictureHeader() = default;
    ~CPictureHeader() override;

    bool Attach(HWND header);
    // The header owns the pictures from here on: it frees those it had, and these with itself.
    void SetPictures(HBITMAP fill, HBITMAP separator);

protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    // Draws more on an item after its separator and before its text; draws nothing here.
    virtual void DrawItem(const DRAWITEMSTRUCT& item);

private:
    void Paint(HDC target, const RECT& area);
    void PaintItem(HDC dc, HDC pictures, int index);
    HFONT TextFont(HDC dc);
    void FreePictures();

    HBITMAP fill_ = nullptr;
    HBITMAP separator_ = nullptr;
    HFONT font_ = nullptr;
};

} // namespace shell
