/*
 * Builds the window that the splits list tests run on and drives its tree and header mostly
 * through window messages. The constructor registers the window classes, creates the page and its
 * static control, attaches the list to that control, and only then adds columns, fonts and styles,
 * since these need the tree and header. Helpers that change a column's width or expand a node pump
 * messages until idle, so that a caller can read the new layout at once. Inserting nodes, adding
 * columns and setting cells do not pump, so a test that looks at pixels afterwards must do so
 * itself.
 */
#include "tests/shell/splits/SplitsListFixture.h"

#include <cstring>
#include <filesystem>
#include <iostream>

namespace splits_test {

namespace {

LRESULT CALLBACK PageProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

SplitsListTest::SplitsListTest() {
    INITCOMMONCONTROLSEX init{sizeof(init), ICC_TREEVIEW_CLASSES | ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&init);
    platform::controls::RegisterStandardControls();
    WNDCLASSW pageClass{};
    pageClass.lpfnWndProc = &PageProcedure;
    pageClass.lpszClassName = u"SplitsTestPage";
    // A system colour index plus one is the Windows convention for naming a class background
    // without creating a brush.
    pageClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    RegisterClassW(&pageClass);
    page = CreateWindowExW(0, u"SplitsTestPage", u"", WS_POPUP | WS_VISIBLE, 0, 20, 176, 180,
                           nullptr, nullptr, nullptr, nullptr);
    // Child coordinates are relative to the page, which sits at y 20 on the screen. kListTop is a
    // screen position, 72, so the control goes to 72 - 20 = 52 within the page.
    control = CreateWindowExW(
        0, WC_STATICW, u"", WS_CHILD | WS_VISIBLE, kListLeft, kListTop - 20, kListWidth,
        kListHeight, page, reinterpret_cast<HMENU>(static_cast<INT_PTR>(1004)), nullptr, nullptr);
    // GoogleTest's ASSERT macros cannot be used in a constructor, so a failed attach is recorded
    // and the setup goes on.
    EXPECT_TRUE(list.Attach(control));
    // The columns add up to 54 + 58 + 58 = 170 pixels in a list of 176, so tests start without a
    // horizontal scroll bar.
    AddColumn(u"Splits", 54);
    AddColumn(u"Time", 58);
    AddColumn(u"Delta", 58);
    font = CreateFontW(-12, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, FF_SWISS, u"Nina");
    SendMessageW(list.Tree(), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    SendMessageW(list.Header(), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    // The present style is read and added to, so that bits set when the tree was created stay.
    DWORD style = static_cast<DWORD>(GetWindowLongW(list.Tree(), GWL_STYLE));
    SetWindowLongW(list.Tree(), GWL_STYLE,
                   static_cast<LONG>(style | TVS_HASBUTTONS | TVS_HASLINES | TVS_SHOWSELALWAYS));
    harness.PumpUntilIdle();
}

SplitsListTest::~SplitsListTest() {
    // Destroying the page takes the control with it. The font goes after the windows because
    // WM_SETFONT does not pass ownership, and they use it until they are gone.
    DestroyWindow(page);
    DeleteObject(font);
}

// Returns null when the tree refuses the node, for example for an unknown parent. The text is
// copied because the structure wants a writable pointer.
HTREEITEM SplitsListTest::Insert(HTREEITEM parent, const std::u16string& text) {
    std::u16string buffer = text;
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_ROOT;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.item.pszText = buffer.data();
    return reinterpret_cast<HTREEITEM>(
        SendMessageW(list.Tree(), TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

void SplitsListTest::SetText(HTREEITEM node, int column, const std::u16string& text) {
    std::u16string buffer = text;
    shell::TreeListCell cell{};
    cell.mask = TLCF_TEXT;
    cell.text = buffer.data();
    cell.column = column;
    EXPECT_TRUE(list.SetCell(node, cell));
}

std::u16string SplitsListTest::Text(HTREEITEM node, int column) {
    WCHAR buffer[64] = {};
    shell::TreeListCell cell{};
    cell.mask = TLCF_TEXT;
    cell.text = buffer;
    cell.textCapacity = 64;
    cell.column = column;
    return list.GetCell(node, cell) ? std::u16string(buffer) : u"<none>";
}

void SplitsListTest::AddColumn(const std::u16string& text, int width) {
    std::u16string buffer = text;
    HDITEMW item{};
    item.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT;
    item.cxy = width;
    item.pszText = buffer.data();
    item.fmt = HDF_LEFT;
    // The present count is the index just past the last column, so the new column is appended.
    int count = static_cast<int>(SendMessageW(list.Header(), HDM_GETITEMCOUNT, 0, 0));
    SendMessageW(list.Header(), HDM_INSERTITEMW, static_cast<WPARAM>(count),
                 reinterpret_cast<LPARAM>(&item));
}

void SplitsListTest::SetColumnWidth(int column, int width) {
    HDITEMW item{};
    item.mask = HDI_WIDTH;
    item.cxy = width;
    SendMessageW(list.Header(), HDM_SETITEMW, static_cast<WPARAM>(column),
                 reinterpret_cast<LPARAM>(&item));
    harness.PumpUntilIdle();
}

int SplitsListTest::ColumnWidth(int column) {
    HDITEMW item{};
    item.mask = HDI_WIDTH;
    SendMessageW(list.Header(), HDM_GETITEMW, static_cast<WPARAM>(column),
                 reinterpret_cast<LPARAM>(&item));
    return item.cxy;
}

void SplitsListTest::Expand(HTREEITEM node, UINT action) {
    SendMessageW(list.Tree(), TVM_EXPAND, action, reinterpret_cast<LPARAM>(node));
    harness.PumpUntilIdle();
}

RECT SplitsListTest::ScreenRectOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

// The horizontal offset is zero or negative and is added before the conversion to screen
// coordinates: a label at x 20 with offset -6 starts at 14 in the tree. Width and height come from
// the unshifted rectangle.
RECT SplitsListTest::LabelOnScreen(HTREEITEM node) {
    RECT label = shell::LabelRect(list.Tree(), node);
    POINT corner{label.left + list.HorizontalOffset(), label.top};
    ClientToScreen(list.Tree(), &corner);
    return RECT{corner.x, corner.y, corner.x + label.right - label.left,
                corner.y + label.bottom - label.top};
}

// The name is part of the path, so two tests that use the same name write to the same file.
void SplitsListTest::SaveScreen(const std::string& name) {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("pacelot-splits-" + name + ".png");
    EXPECT_TRUE(harness.SavePng(path.string()));
    std::cout << "screenshot: " << path.string() << "\n";
}

} // namespace splits_test
