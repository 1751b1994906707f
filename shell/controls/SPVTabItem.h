// One tab of the tab strip: its text, its place in the strip and the owner's value. The
// strip owns its items; the owner's value (the frame stores its page there) is the owner's.
#pragma once

#include "platform/Windows.h"
#include "text/String.h"

class CSPVTabItem {
public:
    enum class Font { Normal, Selected };

    CSPVTabItem(const String& text, int image, const String& tipText);

    const String& GetText() const { return text_; }
    void SetText(const String& text);
    const String& GetTipText() const { return tipText_; }
    void SetTipText(const String& text) { tipText_ = text; }
    // The item's picture in the strip's image list, -1 for none.
    int GetImage() const { return image_; }
    // A lit tab stands out in the alarm colour: the owner flashes it by turning it on and off.
    bool IsLit() const { return lit_; }
    void SetLit(bool lit) { lit_ = lit; }
    void SetImage(int image) { image_ = image; }
    DWORD_PTR GetData() const { return data_; }
    void SetData(DWORD_PTR data) { data_ = data; }

    // The place in strip coordinates before scrolling, as the last layout left it.
    const RECT& GetRect() const { return rect_; }
    void SetRect(const RECT& rect) { rect_ = rect; }

    // The text's width in one of the strip's fonts as last measured, or -1 when the text or
    // the fonts changed since: the layout measures each text once, not on every pass.
    int CachedTextWidth(Font font) const { return textWidths_[Index(font)]; }
    void CacheTextWidth(Font font, int width) { textWidths_[Index(font)] = width; }
    void ForgetTextWidths();

private:
    static int Index(Font font) { return font == Font::Normal ? 0 : 1; }

    RECT rect_{};
    int image_;
    String text_;
    String tipText_;
    DWORD_PTR data_ = 0;
    bool lit_ = false;
    int textWidths_[2] = {-1, -1};
};
