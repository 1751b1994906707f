// A page window with control 1004 taken over by a splits list with the page's three columns,
// on the harness's headless screen.
#pragma once

#include "shell/controls/splits/PictureHeader.h"
#include "shell/controls/splits/TreeListCtrl.h"

#include "platform/harness/Harness.h"

#include <gtest/gtest.h>

#include <string>

namespace splits_test {

// Where the page puts its list on the screen.
constexpr int kListLeft = 0;
constexpr int kListTop = 20 + 52;
constexpr int kListWidth = 176;
constexpr int kListHeight = 110;

class SplitsListTest : public testing::Test {
protected:
    SplitsListTest();
    ~SplitsListTest() override;

    // A node under parent (TVI_ROOT for a series), placed as the page places it.
    HTREEITEM Insert(HTREEITEM parent, const std::u16string& text);
    void SetText(HTREEITEM node, int column, const std::u16string& text);
    std::u16string Text(HTREEITEM node, int column);
    void AddColumn(const std::u16string& text, int width);
    void SetColumnWidth(int column, int width);
    int ColumnWidth(int column);
    void Expand(HTREEITEM node, UINT action = TVE_EXPAND);
    RECT ScreenRectOf(HWND window);
    RECT LabelOnScreen(HTREEITEM node);
    // Saves the screen for a person to look at; the path is printed.
    void SaveScreen(const std::string& name);

    platform::harness::Harness harness;
    HWND page = nullptr;
    HWND control = nullptr;
    HFONT font = nullptr;
    shell::CTreeListCtrl list;
};

} // namespace splits_test
