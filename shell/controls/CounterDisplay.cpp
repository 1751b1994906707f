/*
 * Paints a number with its unit and keeps each refresh small. Setting a value or a unit just
 * rebuilds the text and notes whether it differs; Invalidate then compares where the characters
 * were with where they go now and marks what to repaint. Draw paints the text as it stands at that
 * time. A caller that sets a value or a mode therefore has to call Invalidate, while NextShowMode
 * does so itself.
 */
#include "shell/controls/CounterDisplay.h"

#include "res/resource.h"
#include "resources/ResourceManager.h"
#include "runtime/Exceptions.h"
#include "shell/controls/Rects.h"
#include "system/ApplicationSettings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr const WCHAR* kShowModeValue = u"ShowMode";
constexpr COLORREF kBackground = RGB(181, 182, 140);
// Room for the longest number, a space and a unit, so that rebuilding never allocates.
constexpr size_t kShownCapacity = 64;

UINT UnitTextId(LONG mode) {
    switch (mode) {
    case CCounterDisplay::KCal:
        return IDS_UNIT_KCAL;
    case CCounterDisplay::Joule:
        return IDS_UNIT_J;
    case CCounterDisplay::KJoule:
        return IDS_UNIT_KJ;
    default:
        return IDS_UNIT_CAL;
    }
}

// A product truncated towards zero to 32 bits; out-of-range products are held at the ends.
LONG Truncated(double product) {
    if (std::isnan(product)) {
        return 0;
    }
    // Clamping comes before the cast because converting a double outside LONG's range is
    // undefined: 600000000 Cal gives 2510400000 J and is shown as 2147483647.
    constexpr double lowest = std::numeric_limits<LONG>::min();
    constexpr double highest = std::numeric_limits<LONG>::max();
    return static_cast<LONG>(std::trunc(std::clamp(product, lowest, highest)));
}

// 14308 becomes 14 kCal, 59864 J (from 59864.672) or 59 kJ: the fraction is cut off, not rounded.
LONG ShownNumber(LONG value, LONG mode) {
    switch (mode) {
    case CCounterDisplay::KCal:
        return value / 1000;
    case CCounterDisplay::Joule:
        return Truncated(value * 4.184);
    case CCounterDisplay::KJoule:
        return Truncated(value * 4.184 * 0.001);
    default:
        return value;
    }
}

// The number in the general format: its decimal digits after a minus sign when negative.
void AppendNumber(std::u16string& text, LONG number) {
    WCHAR digits[12];
    int count = 0;
    // Negated as unsigned, because the lowest LONG has no positive counterpart. The digits come
    // out last first, and the do loop gives 0 its one digit.
    unsigned long magnitude =
        number < 0 ? 0UL - static_cast<unsigned long>(number) : static_cast<unsigned long>(number);
    do {
        digits[count++] = static_cast<WCHAR>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (number < 0) {
        text += u'-';
    }
    while (count > 0) {
        text += digits[--count];
    }
}

HFONT CreateCounterFont() {
    HDC screen = GetDC(nullptr);
    // 12 points in pixels: 16 at 96 dots per inch.
    int height = (GetDeviceCaps(screen, LOGPIXELSY) * 12) / 72;
    ReleaseDC(nullptr, screen);
    return CreateFontW(height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, 0, 0, 0, 0, FF_SWISS,
                       u"Nina");
}

} // namespace

// cells_ is built from font_, so font_ has to stay declared before it in the class.
CCounterDisplay::CCounterDisplay()
    : unitText_(ResourceManager::GetString(IDS_UNIT_CAL)), font_(CreateCounterFont()),
      background_(CreateSolidBrush(kBackground)), cells_(font_) {
    showMode_ = ApplicationSettings::ReadLong(kShowModeValue, showMode_);
    shown_.reserve(kShownCapacity);
    building_.reserve(kShownCapacity);
    invalidatedCells_.reserve(kShownCapacity);
    nextCells_.reserve(kShownCapacity);
    UpdateShownText();
}

CCounterDisplay::~CCounterDisplay() {
    Unsubclass();
    ReleaseBuffer();
    DeleteObject(font_);
    DeleteObject(background_);
}

bool CCounterDisplay::Attach(HWND window) {
    return Subclass(window);
}

CCounterDisplay* CCounterDisplay::FromWindow(HWND window) {
    return dynamic_cast<CCounterDisplay*>(shell::WindowHost::FromWindow(window));
}

void CCounterDisplay::SetShowMode(LONG mode) {
    showMode_ = mode;
    unitText_ = ResourceManager::GetString(UnitTextId(mode));
    UpdateShownText();
}

void CCounterDisplay::SetValue(LONG value) {
    value_ = value;
    UpdateShownText();
}

void CCounterDisplay::NextShowMode() {
    LONG next = showMode_ >= KJoule ? Cal : showMode_ + 1;
    SetShowMode(next);
    RunDroppingExceptions("CCounterDisplay::NextShowMode",
                          [&] { ApplicationSettings::CreateKey()->SetLong(kShowModeValue, next); });
    Invalidate();
}

void CCounterDisplay::UpdateShownText() {
    building_.clear();
    AppendNumber(building_, ShownNumber(value_, showMode_));
    building_ += u' ';
    // The number and the space take at most 12 characters, so the subtraction cannot wrap and a
    // long unit is cut rather than growing the buffer.
    building_.append(unitText_.GetBuffer(),
                     std::min<size_t>(unitText_.Length(), kShownCapacity - building_.size()));
    // changed_ is set here but not cleared, so a text that changes and changes back before
    // Invalidate still counts as changed.
    if (building_ != shown_) {
        shown_.swap(building_);
        changed_ = true;
    }
}

void CCounterDisplay::Invalidate() {
    // Without a window changed_ stays set, so the first call after Attach still marks the text for
    // repainting.
    if (Window() == nullptr || !changed_) {
        return;
    }
    changed_ = false;
    RECT client{};
    GetClientRect(Window(), &client);
    bool laidOut = cells_.LayOut(shown_, client.right, nextCells_);
    if (laidOut && cellsKnown_) {
        shell::controls::GlyphCells::InvalidateChanged(Window(), invalidatedCells_, nextCells_);
    } else {
        InvalidateRect(Window(), nullptr, TRUE);
    }
    invalidatedCells_.swap(nextCells_);
    // After a layout that failed there are no cells to compare with, so the next call repaints the
    // whole window too.
    cellsKnown_ = laidOut;
}

// The text is placed as DT_SINGLELINE | DT_VCENTER | DT_CENTER would place it, and only the
// glyphs that meet the update are drawn.
void CCounterDisplay::Draw(HDC dc, HDC, const RECT& client, const RECT& update) {
    RECT area = shell::controls::Intersection(client, update);
    FillRect(dc, &area, background_);
    COLORREF previousText = SetTextColor(dc, RGB(0, 0, 0));
    // The area is filled already: the glyphs go straight onto it, not onto a second fill.
    int previousMode = SetBkMode(dc, TRANSPARENT);
    MoveToEx(dc, 0, 0, nullptr);
    LineTo(dc, client.right, 0);
    HGDIOBJ previousFont = SelectObject(dc, font_);
    const int length = static_cast<int>(shown_.size());
    SIZE size{};
    GetTextExtentPoint32W(dc, shown_.c_str(), length, &size);
    // Centred by halves: a text 60 wide in a client area 100 wide starts 20 from its left edge.
    // ETO_CLIPPED keeps the glyphs inside the area just filled.
    ExtTextOutW(dc, client.left + (client.right - client.left - size.cx) / 2,
                client.top + (client.bottom - client.top - size.cy) / 2, ETO_CLIPPED, &area,
                shown_.c_str(), static_cast<UINT>(length), nullptr);
    SelectObject(dc, previousFont);
    SetBkMode(dc, previousMode);
    SetTextColor(dc, previousText);
}
