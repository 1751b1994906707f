// The large time display of a timer page: six picture digits (minutes, seconds and
// hundredths, as three pairs) over a background picture, on a static control that it
// subclasses and resizes to the background. Pen taps and vertical drags on a digit are
// reported to the parent. Refreshing repaints only the digits that changed.
#pragma once

#include "platform/Windows.h"
#include "shell/controls/DigitPictures.h"
#include "shell/controls/SelfPaintedHost.h"
#include "text/String.h"

#include <array>
#include <memory>

// Notifications to the parent (WM_NOTIFY).
#define DDN_PENDOWN (0U - 1001U)  // the pen went down: NMDIGITDISPLAY with the digit under it
#define DDN_DRAGUP (0U - 1002U)   // the pen moved up by 15 pixels or more: a bare NMHDR
#define DDN_DRAGDOWN (0U - 1003U) // the pen moved down by more than 14 pixels: a bare NMHDR

struct NMDIGITDISPLAY {
    NMHDR hdr;
    int digit; // 0 = hundredths ... 5 = minute tens
    int x;
    int y;
};

class CDigitDisplay : public shell::controls::SelfPaintedHost {
public:
    static constexpr int kDigitCount = 6;
    // In a digit byte, the bit that asks for the highlighted picture (the editing cursor).
    static constexpr BYTE kHighlight = 0x80;
    using Digits = std::array<BYTE, kDigitCount>;

    CDigitDisplay();
    ~CDigitDisplay() override;

    // Subclasses the window and loads the pictures; false when the window cannot be taken.
    bool Attach(HWND window);
    // The digit display of a window, or nullptr.
    static CDigitDisplay* FromWindow(HWND window);

    // Digit 0 is the hundredths, 5 the minute tens; shown after the next Invalidate.
    void SetDigits(const BYTE digits[kDigitCount]);
    // Invalidates the cells whose digit changed since they were last invalidated.
    void Invalidate();

    // The digits shown, most significant first, each followed by '*' when highlighted.
    String DigitsText() const;
    bool HasPictures() const { return pictures_ != nullptr; }
    // The digit whose cell covers x (anything outside the cells counts as the hundredths).
    static int DigitAt(int x);

private:
    bool OnControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void Draw(HDC dc, HDC screen, const RECT& client, const RECT& update) override;
    void LoadPictures();
    void DrawCells(HDC dc, HDC paintDC, const RECT& area);
    const Digits& Shown() const { return penDown_ ? frozen_ : digits_; }
    void OnPenDown(int x, int y);
    void OnPenMove(int x, int y);
    void OnPenUp();

    UINT controlId_ = 0;
    std::shared_ptr<DigitPictures> pictures_;
    Digits digits_{};
    Digits frozen_{};
    // What each cell showed when it was last invalidated; 0xFF for never.
    Digits invalidated_;
    bool penDown_ = false;
    POINT reference_{};
};
