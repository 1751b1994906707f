// The overview's list: a header line, then one row per athlete with its run-state mark, its
// name, its time and its last split. It subclasses a static control of the dialog and
// paints all of itself. Setting new rows invalidates only the cells whose content changed;
// moving the selection repaints the two rows concerned, scrolling the rows below the header.
// Up and down move the selection and scroll it into view; every other key but Enter, Escape
// and Tab reaches the parent as ALN_KEYDOWN, a tap on a row as ALN_OPEN.
//
// Files: AthleteList.cpp (rows, selection, scrolling, keys and pen), AthleteListPainter.cpp
// (layout and painting).
#pragma once

#include "shell/controls/SelfPaintedHost.h"
#include "shell/dialogs/overview/GlanceText.h"
#include "text/String.h"

#include <array>
#include <string_view>
#include <vector>

// Notifications to the parent (WM_NOTIFY with an NMATHLETELIST).
#define ALN_KEYDOWN (0U - 1101U) // a key the list leaves to its parent: key
#define ALN_OPEN (0U - 1102U)    // a tap on a row: row

struct NMATHLETELIST {
    NMHDR hdr;
    int row;  // ALN_OPEN: the row tapped
    UINT key; // ALN_KEYDOWN: the virtual key
};

// What one row shows.
struct AthleteRow {
    int mark = -1; // image in the list's image list, -1 for none
    String name;
    GlanceText time;
    GlanceText split; // empty without a split

    friend bool operator==(const AthleteRow&, const AthleteRow&) = default;
};

class CAthleteList : public shell::controls::SelfPaintedHost {
public:
    enum Cell { Mark, Name, Time, Split, CellCount };

    static constexpr int kHeaderHeight = 16;
    static constexpr int kRowHeight = 18;

    CAthleteList() = default;
    ~CAthleteList() override;

    // Subclasses the window and makes the fonts; false when the window cannot be taken.
    bool Attach(HWND window);
    static CAthleteList* FromWindow(HWND window);

    // The header's texts over the name, time and split columns.
    void SetHeader(const String& name, const String& time, const String& split);
    // The marks the rows name by index; the owner keeps the list alive.
    void SetImageList(HIMAGELIST images) { images_ = images; }
    // Takes the rows and invalidates the cells that differ from what they showed.
    void SetRows(std::vector<AthleteRow> rows);
    const std::vector<AthleteRow>& Rows() const { return rows_; }

    // Selects a row (clamped to the rows) and scrolls it into view.
    void Select(int row);
    int Selected() const { return selected_; }
    int FirstShown() const { return first_; }
    int RowsThatFit() const;

    // A cell of a row in the list's client coordinates (rows above or below the view are
    // placed where they would be).
    RECT CellRect(int row, Cell cell) const;
    RECT HeaderCellRect(Cell cell) const;
    // The row under a client point, or -1.
    int RowAt(int x, int y) const;
    // Where a cell's text goes.
    RECT TextRect(const RECT& cell) const;
    // How wide a text is in the font of the header or of the rows.
    int TextWidth(std::u16string_view text, bool header) const;

private:
    bool OnControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void Draw(HDC dc, HDC screen, const RECT& client, const RECT& update) override;

    void OnKeyDown(UINT key);
    void OnPenDown(int x, int y);
    void ScrollTo(int first);
    void InvalidateRow(int row);
    void InvalidateCell(int row, Cell cell);
    // Invalidates a time cell from the first character where the two texts differ.
    void InvalidateChangedTime(int row, Cell cell, const GlanceText& was, const GlanceText& now);
    void MeasureTimeCharacters();
    // The width of text's characters from `from` on, -1 when one is not a time character.
    int TimeSuffixWidth(const GlanceText& text, int from) const;
    void NotifyParent(UINT code, int row, UINT key);
    // The fonts and brushes, made once: a refresh paints several cells.
    void CreateFonts();
    void DeleteFonts();

    // Painting (AthleteListPainter.cpp).
    void DrawHeader(HDC dc);
    void DrawRow(HDC dc, int row, const RECT& update);
    void DrawMark(HDC dc, int mark, const RECT& cell);
    std::u16string_view ShownPart(const GlanceText& text, const RECT& cell,
                                  const RECT& update) const;
    void DrawTime(HDC dc, const GlanceText& text, const RECT& cell, const RECT& update);
    void DrawScrollMark(HDC dc, const RECT& cell);
    void DrawText(HDC dc, std::u16string_view text, const RECT& cell, UINT format);

    std::vector<AthleteRow> rows_;
    std::array<String, CellCount> header_;
    HIMAGELIST images_ = nullptr;
    HFONT rowFont_ = nullptr;
    HFONT headerFont_ = nullptr;
    enum Brush { RowBrush, RuleBrush, HeaderBrush, ScrollBrush, BrushCount };
    std::array<HBRUSH, BrushCount> brushes_{};
    RECT client_{}; // kept from WM_SIZE: the layout asks for it for every cell
    int selected_ = -1;
    int first_ = 0; // the first row shown under the header
    static constexpr std::u16string_view kTimeCharacters = u"0123456789:.";
    std::array<int, kTimeCharacters.size()> timeAdvances_{};
    int rowLineHeight_ = 0;
};
