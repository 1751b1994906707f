// The energy counter of a timer page: a number and its unit (Cal, kCal, J or kJ) on one
// line, painted over a static control that it subclasses; a refresh repaints only the
// characters that changed. The unit chosen last is kept in
// the settings as "ShowMode" and applied to every counter made afterwards.
#pragma once

#include "platform/Windows.h"
#include "shell/controls/GlyphCells.h"
#include "shell/controls/SelfPaintedHost.h"
#include "text/String.h"

#include <string>
#include <vector>

class CCounterDisplay : public shell::controls::SelfPaintedHost {
public:
    enum ShowMode : LONG { Cal = 0, KCal = 1, Joule = 2, KJoule = 3 };

    // Show mode 0 with its unit, then the stored "ShowMode" when it can be read; its unit
    // text comes with the next SetShowMode.
    CCounterDisplay();
    ~CCounterDisplay() override;

    bool Attach(HWND window);
    // The counter display of a window, or nullptr.
    static CCounterDisplay* FromWindow(HWND window);

    void SetShowMode(LONG mode);
    void GetShowMode(LONG& mode) const { mode = showMode_; }
    LONG GetShowMode() const { return showMode_; }
    // The counter in Cal; shown after the next Invalidate.
    void SetValue(LONG value);
    // The "Measure unit" command: the next unit, stored as "ShowMode".
    void NextShowMode();
    // Repaints the characters that changed since the window was last invalidated.
    void Invalidate();

    // The text the counter draws, e.g. "14308 Cal".
    String ShownText() const { return String(shown_.c_str()); }

private:
    void Draw(HDC dc, HDC screen, const RECT& client, const RECT& update) override;
    void UpdateShownText();

    LONG value_ = 0;
    LONG showMode_ = Cal;
    String unitText_;
    HFONT font_ = nullptr;
    HBRUSH background_ = nullptr;
    shell::controls::GlyphCells cells_;
    // Where each character was when the window was last invalidated, and where the next
    // text puts them; no cells when the text could not be laid out by characters.
    std::vector<shell::controls::GlyphCells::Cell> invalidatedCells_;
    std::vector<shell::controls::GlyphCells::Cell> nextCells_;
    bool cellsKnown_ = false;
    // The text as built from the value and the unit; each refresh builds the next one in
    // place and swaps it in when it differs, so that refreshing allocates nothing.
    std::u16string shown_;
    std::u16string building_;
    bool changed_ = true;
};
