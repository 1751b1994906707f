// The splits list's columns, fitted so that the numbers a coach reads, Time and Delta, are
// never cut. While the columns' own widths hold everything and no vertical scroll bar takes
// room, they stay as they are. Otherwise they are fitted to the list's width: the label
// column gives up room first, down to its widest label; then the time columns take the
// largest font at which they fit. What still does not fit scrolls sideways.
#pragma once

#include "shell/controls/splits/TreeListCtrl.h"

#include "text/String.h"

#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>

class SplitColumns {
public:
    static constexpr int kColumns = 3; // the label, Time and Delta

    SplitColumns(shell::CTreeListCtrl& list, const std::array<int, kColumns>& widths);
    ~SplitColumns();
    SplitColumns(const SplitColumns&) = delete;
    SplitColumns& operator=(const SplitColumns&) = delete;

    // The list's font: the largest the time columns take.
    void SetFont(const LOGFONTW& font);
    // A node of a level (0 for a series) just shown with a label of `length` characters, and
    // a time just written: each kept only while the widest so far.
    void NoteLabel(HTREEITEM node, int level, int length);
    void NoteTime(const String& text);
    // Fits the columns to what was noted and to the list's width now.
    void Refit();

    // The widths the columns have while everything fits them.
    const std::array<int, kColumns>& Widths() const { return widths_; }

private:
    HFONT FontOfHeight(int height);
    int TimeWidth(int height);
    void SetWidth(int column, int width);

    shell::CTreeListCtrl& list_;
    std::array<int, kColumns> widths_;
    LOGFONTW font_{};
    HDC measuring_;                 // a memory DC: measuring text needs no window
    std::map<int, HFONT> fonts_;    // by height, made when first needed
    std::map<int, int> timeWidths_; // of the widest time, by font height
    HFONT timeFont_ = nullptr;
    int widestLabel_ = 0;
    std::set<std::pair<int, int>> measuredLabels_; // level and length
    std::set<std::u16string> measuredTimes_;       // their shapes, digits made 0
    String widestTime_;                            // measured in the list's font
    int widestTimeWidth_ = 0;
};
