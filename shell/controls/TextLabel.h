// A static text drawn with its own font, colours and transparency, on a static control of a
// dialog that it subclasses; the control's template text becomes the label's text.
#pragma once

#include "platform/Windows.h"
#include "shell/controls/SelfPaintedHost.h"
#include "text/String.h"

class CTextLabel : public shell::controls::SelfPaintedHost {
public:
    // Whether a setter repaints the label at once.
    enum class Redraw { No, Yes };

    CTextLabel();
    ~CTextLabel() override;

    // Subclasses the window and takes its text (up to 255 characters), leaving it empty.
    bool Attach(HWND window);
    static CTextLabel* FromWindow(HWND window);

    void SetBackColor(COLORREF colour, Redraw redraw);
    void SetTextColor(COLORREF colour, Redraw redraw);
    void SetText(const String& text, Redraw redraw);
    void SetFontName(const WCHAR* face, Redraw redraw);
    // Ignored below 1 point.
    void SetFontSize(int points, Redraw redraw);
    void SetBold(bool bold, Redraw redraw);
    void SetUnderline(bool underline, Redraw redraw);
    void SetItalic(bool italic, Redraw redraw);
    // A transparent label paints the parent's static background instead of its own colour.
    void SetTransparent(bool transparent, Redraw redraw);

    const String& Text() const { return text_; }
    HFONT Font() const { return font_; }

private:
    void Draw(HDC dc, HDC screen, const RECT& client, const RECT& update) override;
    void ApplyFont(const LOGFONTW& description, Redraw redraw);
    void Changed(Redraw redraw);
    HBRUSH ParentBackground(HDC dc) const;
    UINT TextFormat() const;

    bool transparent_ = false;
    COLORREF textColour_;
    COLORREF backColour_;
    LOGFONTW description_{};
    HFONT font_ = nullptr;
    String text_;
};
