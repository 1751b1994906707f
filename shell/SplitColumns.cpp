#include "shell/SplitColumns.h"

#include <algorithm>

namespace {

// Room beside a time: the cell's indent and a pixel or two so the last digit never touches
// the next column.
constexpr int kTimeMargin = 6;
// Room right of the widest label.
constexpr int kLabelMargin = 2;
// The smallest font the time columns take, as a character height in pixels.
constexpr int kSmallestHeight = 8;

int TextWidth(HDC dc, HFONT font, const String& text) {
    HGDIOBJ previous = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.GetBuffer(), text.Length(), &size);
    SelectObject(dc, previous);
    return size.cx;
}

} // namespace

SplitColumns::SplitColumns(shell::CTreeListCtrl& list, const std::array<int, kColumns>& widths)
    : list_(list), widths_(widths), measuring_(CreateCompatibleDC(nullptr)) {}

SplitColumns::~SplitColumns() {
    DeleteDC(measuring_);
    for (auto& [height, font] : fonts_) {
        DeleteObject(font);
    }
}

void SplitColumns::SetFont(const LOGFONTW& font) {
    font_ = font;
    timeWidths_.clear();
    measuredTimes_.clear();
    widestTimeWidth_ = widestTime_.Length() == 0 ? 0 : TimeWidth(font_.lfHeight) - kTimeMargin;
}

void SplitColumns::NoteLabel(HTREEITEM node, int level, int length) {
    // Labels of one level differ in width by their number of characters (the digits are
    // of one width), so a label is measured only when it is the first of its level and
    // length.
    if (!measuredLabels_.insert({level, length}).second) {
        return;
    }
    widestLabel_ =
        std::max(widestLabel_, static_cast<int>(shell::LabelRect(list_.Tree(), node).right));
}

void SplitColumns::NoteTime(const String& text) {
    // Times differ in width only by their digits (which are of one width), so a time is
    // measured only when its shape, its digits all made 0, is new.
    std::u16string shape(text.GetBuffer(), static_cast<std::size_t>(text.Length()));
    std::replace_if(
        shape.begin(), shape.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; }, u'0');
    if (!measuredTimes_.insert(std::move(shape)).second) {
        return;
    }
    int width = TextWidth(measuring_, FontOfHeight(font_.lfHeight), text);
    if (width > widestTimeWidth_) {
        widestTime_ = text;
        widestTimeWidth_ = width;
        timeWidths_.clear();
    }
}

HFONT SplitColumns::FontOfHeight(int height) {
    auto found = fonts_.find(height);
    if (found != fonts_.end()) {
        return found->second;
    }
    LOGFONTW description = font_;
    description.lfHeight = height;
    HFONT font = CreateFontIndirectW(&description);
    fonts_[height] = font;
    return font;
}

// The widest time's column width in the font of that height, measured once per time.
int SplitColumns::TimeWidth(int height) {
    auto found = timeWidths_.find(height);
    if (found == timeWidths_.end()) {
        int width = TextWidth(measuring_, FontOfHeight(height), widestTime_) + kTimeMargin;
        found = timeWidths_.emplace(height, width).first;
    }
    return found->second;
}

void SplitColumns::Refit() {
    if (list_.ColumnCount() < kColumns) {
        return;
    }
    RECT client{};
    GetClientRect(list_.Tree(), &client);
    int room = client.right;
    int label = widestLabel_ + kLabelMargin;
    bool barShown = (GetWindowLongW(list_.Tree(), GWL_STYLE) & WS_VSCROLL) != 0;
    int base = font_.lfHeight;
    int time = widestTime_.Length() == 0 ? 0 : widestTimeWidth_ + kTimeMargin;
    bool fitsAsIs = label <= widths_[0] && time <= widths_[1] && time <= widths_[2];
    if (!barShown && fitsAsIs) {
        timeFont_ = nullptr;
        for (int column = 0; column < kColumns; ++column) {
            SetWidth(column, widths_[static_cast<std::size_t>(column)]);
        }
    } else {
        // The largest font whose times fit beside the widest label; the smallest otherwise.
        int height = base;
        for (; std::abs(height) > kSmallestHeight && label + 2 * TimeWidth(height) > room;
             height += base < 0 ? 1 : -1) {
        }
        HFONT font = FontOfHeight(height);
        timeFont_ = height == base ? nullptr : font;
        int needed = widestTime_.Length() == 0 ? 0 : TimeWidth(height);
        int timeWidth = std::max(needed, std::min(widths_[1], (room - label) / 2));
        SetWidth(1, timeWidth);
        SetWidth(2, timeWidth);
        SetWidth(0, std::max(label, room - 2 * timeWidth));
    }
    list_.SetColumnFont(1, timeFont_);
    list_.SetColumnFont(2, timeFont_);
}

void SplitColumns::SetWidth(int column, int width) {
    if (list_.ColumnWidth(column) == width) {
        return;
    }
    HDITEMW item{};
    item.mask = HDI_WIDTH;
    item.cxy = width;
    SendMessageW(list_.Header(), HDM_SETITEMW, static_cast<WPARAM>(column),
                 reinterpret_cast<LPARAM>(&item));
}
