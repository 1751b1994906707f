/*
 * Tests how dialog, menu and menu bar templates are turned from resource bytes into structures,
 * and how broken bytes are turned away. The fixture tests mostly go through a Load function, which
 * finds a resource of Sample.dll by id, or hand raw bytes to a Read function. Their expected
 * numbers mirror the resources of that library, so the two have to change together. The last two
 * tests build their bytes by hand and need no library. A refusal shows as an empty optional, and
 * some tests also check the last error.
 */
#include "platform/kernel/LastError.h"
#include "platform/module/DialogTemplate.h"
#include "platform/module/MenuBarTemplate.h"
#include "platform/module/MenuTemplate.h"
#include "tests/platform/module/TestModules.h"

#include <gtest/gtest.h>

namespace platform::module::test {
namespace {

constexpr DWORD ChildVisible = 0x50000000; // WS_CHILD | WS_VISIBLE

// googletest makes a new fixture object for each test, so the library is loaded before the body
// and freed after it. Handles and resource pointers are good only within one test.
class Templates : public ::testing::Test {
protected:
    ScopedLibrary sample_{u"Sample.dll"};
    HMODULE Sample() const { return sample_.Handle(); }

    // Copies the resource out of the module, so a test can cut it short or read it from another
    // address. The id and type must name a resource that Sample.dll has.
    std::vector<BYTE> Bytes(WORD id, LPCWSTR type) {
        HRSRC found = FindResourceW(Sample(), MAKEINTRESOURCEW(id), type);
        auto first = static_cast<const BYTE*>(LockResource(LoadResource(Sample(), found)));
        return {first, first + SizeofResource(Sample(), found)};
    }
};

TEST_F(Templates, ExtendedDialogGivesItsFrameFontAndEveryControl) {
    auto dialog = LoadDialogTemplate(Sample(), MAKEINTRESOURCEW(106));
    ASSERT_TRUE(dialog.has_value());
    EXPECT_TRUE(dialog->extended);
    EXPECT_EQ(dialog->style & 0xFFFF0000, 0x80C00000u);
    EXPECT_EQ(dialog->exStyle, 1u);
    EXPECT_EQ((std::vector<SHORT>{dialog->x, dialog->y, dialog->cx, dialog->cy}),
              (std::vector<SHORT>{0, 0, 117, 104}));
    EXPECT_EQ(dialog->title, u"Pacelot");
    EXPECT_TRUE(dialog->menu.IsEmpty());
    ASSERT_TRUE(dialog->font.has_value());
    EXPECT_EQ(dialog->font->typeface, u"Nina");
    EXPECT_EQ(dialog->font->pointSize, 9);
    EXPECT_EQ(dialog->font->weight, 700);
    EXPECT_EQ(dialog->font->italic, 1);
    EXPECT_EQ(dialog->font->charset, 1);

    // The resource compiler stores the predefined classes as atoms and other class names in
    // upper case, so the dialog manager compares class names without regard to case.
    struct Expected {
        DWORD id;
        std::u16string className;
        // Either a number or a string: item 1049 carries 150 and an empty string, while the other
        // rows leave the first member at its default.
        TemplateName text;
        DWORD style; // the bits below the common window bits
        DWORD exStyle;
        std::vector<SHORT> placement;
    };
    const Expected expected[] = {
        {1018, u"STATIC", {{}, u"Pacelot ✓"}, 0x1, 0, {0, 27, 116, 8}},
        {1049, u"STATIC", {150, u""}, 0xE, 0, {7, 38, 101, 52}},
        {1000, u"EDIT", {{}, u""}, 0x2000, 0x200, {10, 60, 50, 12}},
        {1010, u"MSCTLS_UPDOWN32", {{}, u""}, 0x20, 0, {60, 60, 10, 12}},
        {1008, u"BUTTON", {{}, u"Save as default parameters"}, 0x2, 0, {1, 90, 110, 10}},
        {1029, u"LISTBOX", {{}, u""}, 0x1, 0, {10, 75, 50, 12}},
        {1004, u"SYSTREEVIEW32", {{}, u""}, 0x1, 0, {-2, 29, 100, 65}},
    };
    // Stops the test on a mismatch, because the loop indexes the items by the length of the
    // expected table.
    ASSERT_EQ(dialog->items.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const DialogItemTemplate& item = dialog->items[i];
        const Expected& e = expected[i];
        EXPECT_EQ(item.id, e.id);
        EXPECT_EQ(item.ClassName(), e.className) << e.id;
        EXPECT_EQ(item.text, e.text) << e.id;
        // Only asks that both bits are set; other upper bits may be set as well without failing
        // the test.
        EXPECT_EQ(item.style & ChildVisible, ChildVisible) << e.id;
        EXPECT_EQ(item.style & 0xFFFF, e.style) << e.id;
        EXPECT_EQ(item.exStyle, e.exStyle) << e.id;
        EXPECT_EQ((std::vector<SHORT>{item.x, item.y, item.cx, item.cy}), e.placement) << e.id;
    }
}

TEST_F(Templates, OlderDialogFormIsReadToo) {
    auto dialog = LoadDialogTemplate(Sample(), MAKEINTRESOURCEW(107));
    ASSERT_TRUE(dialog.has_value());
    EXPECT_FALSE(dialog->extended);
    EXPECT_EQ((std::vector<SHORT>{dialog->x, dialog->y, dialog->cx, dialog->cy}),
              (std::vector<SHORT>{2, 3, 60, 40}));
    ASSERT_TRUE(dialog->font.has_value());
    EXPECT_EQ(dialog->font->typeface, u"Nina");
    EXPECT_EQ(dialog->font->pointSize, 8);
    ASSERT_EQ(dialog->items.size(), 2u);
    EXPECT_EQ(dialog->items[0].text.text, u"Old form");
    EXPECT_EQ(dialog->items[1].ClassName(), u"BUTTON");
    EXPECT_EQ(dialog->items[1].id, 2u);
    EXPECT_EQ(dialog->items[1].cy, 12);
}

TEST_F(Templates, DialogPointerFromLoadResourceIsReadWithinItsResource) {
    HRSRC found = FindResourceW(Sample(), MAKEINTRESOURCEW(106), RT_DIALOG);
    // This overload gets an address and no length, so the reader has to find the end of the
    // resource by itself.
    auto dialog = ReadDialogTemplate(LockResource(LoadResource(Sample(), found)));
    ASSERT_TRUE(dialog.has_value());
    EXPECT_EQ(dialog->items.size(), 7u);

    // The same bytes on the heap, outside the module's resources. Only the place differs, so the
    // refusal comes from the address and not from the content.
    std::vector<BYTE> copy = Bytes(106, RT_DIALOG);
    SetLastError(0);
    EXPECT_FALSE(ReadDialogTemplate(static_cast<const void*>(copy.data())).has_value());
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(Templates, MenuGivesItsPopupsSeparatorsAndFlags) {
    auto menu = LoadMenuTemplate(Sample(), MAKEINTRESOURCEW(102));
    ASSERT_TRUE(menu.has_value());
    ASSERT_EQ(menu->items.size(), 2u);
    const MenuItemTemplate& main = menu->items[0];
    EXPECT_TRUE(main.IsPopup());
    EXPECT_EQ(main.text, u"Menu");
    ASSERT_EQ(main.items.size(), 4u);
    EXPECT_EQ(main.items[0].id, 40001);
    EXPECT_EQ(main.items[0].text, u"New chronometer");
    EXPECT_FALSE(main.items[0].IsSeparator());
    EXPECT_TRUE(main.items[1].IsSeparator());
    const MenuItemTemplate& language = main.items[2];
    ASSERT_TRUE(language.IsPopup());
    ASSERT_EQ(language.items.size(), 2u);
    EXPECT_EQ(language.items[0].flags, MenuItemTemplate::Checked);
    EXPECT_EQ(language.items[1].text, u"Français");
    // This is the last item of its popup, which the resource marks with 0x0080 in the item's flags
    // word. A result of 0 shows that the reader uses the mark to end the list and does not pass it
    // on.
    EXPECT_EQ(language.items[1].flags, 0);
    EXPECT_EQ(main.items[3].flags, MenuItemTemplate::Grayed);
    EXPECT_EQ(main.items[3].id, 40046);
    ASSERT_EQ(menu->items[1].items.size(), 1u);
    EXPECT_EQ(menu->items[1].items[0].id, 40077);
}

TEST_F(Templates, MenuBarGivesItsMenuAndButtons) {
    auto bar = LoadMenuBarTemplate(Sample(), 101);
    ASSERT_TRUE(bar.has_value());
    EXPECT_EQ(bar->menuId, 102);
    ASSERT_EQ(bar->buttons.size(), 2u);
    const MenuBarButton& action = bar->buttons[1];
    EXPECT_EQ(action.image, MenuBarButton::NoImage);
    EXPECT_EQ(action.command, 120);
    EXPECT_EQ(action.state, 0x04);
    EXPECT_EQ(action.style, 0x18);
    EXPECT_EQ(action.stringId, 40090);
    EXPECT_EQ(action.popup, 1);
    EXPECT_EQ(bar->buttons[0].popup, 0);

    auto dialogBar = LoadMenuBarTemplate(Sample(), 141);
    ASSERT_TRUE(dialogBar.has_value());
    EXPECT_EQ(dialogBar->menuId, 0);
    ASSERT_EQ(dialogBar->buttons.size(), 2u);
    EXPECT_FALSE(dialogBar->buttons[0].HasPopup());
    EXPECT_EQ(dialogBar->buttons[1].command, 2);
}

TEST_F(Templates, MissingOrShortMenuBarIsRefused) {
    SetLastError(0);
    EXPECT_FALSE(LoadMenuBarTemplate(Sample(), 142).has_value());
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_DATA));
    // The last error needs no reset here: the code left by the first refusal differs from the one
    // expected now, so a stale value would fail the test.
    EXPECT_FALSE(LoadMenuBarTemplate(Sample(), 999).has_value());
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
    const BYTE oddLength[] = {0, 0, 0, 0, 0};
    EXPECT_FALSE(ReadMenuBarTemplate(oddLength).has_value());
}

TEST_F(Templates, EveryTruncatedTemplateIsRefused) {
    struct Case {
        WORD id;
        LPCWSTR type;
        // Lambdas without captures convert to this pointer, and their span parameter selects the
        // overloads that know the length.
        bool (*read)(std::span<const BYTE>);
    };
    const Case cases[] = {
        {106, RT_DIALOG, [](std::span<const BYTE> b) { return ReadDialogTemplate(b).has_value(); }},
        {107, RT_DIALOG, [](std::span<const BYTE> b) { return ReadDialogTemplate(b).has_value(); }},
        {102, RT_MENU, [](std::span<const BYTE> b) { return ReadMenuTemplate(b).has_value(); }},
        {101, RT_RCDATA,
         [](std::span<const BYTE> b) { return ReadMenuBarTemplate(b).has_value(); }},
    };
    for (const Case& c : cases) {
        std::vector<BYTE> bytes = Bytes(c.id, c.type);
        // The uncut resource must be accepted first, or the refusals below would prove nothing.
        ASSERT_TRUE(c.read(bytes)) << c.id;
        // The last item of a dialog may end without the padding to the next item.
        std::size_t whole = bytes.size();
        // Drops trailing zero bytes for as long as the reader still accepts the rest. If 100 bytes
        // ended in two bytes of padding, whole would end at 98 and the cuts to 0 up to 97 bytes
        // would be tested.
        while (whole > 0 && bytes[whole - 1] == 0 && c.read({bytes.data(), whole - 1})) {
            --whole;
        }
        for (std::size_t size = 0; size < whole; ++size) {
            EXPECT_FALSE(c.read({bytes.data(), size})) << c.id << " cut at " << size;
        }
    }
}

TEST(MenuTemplateReader, DamagedMenusAreRefused) {
    auto words = [](std::vector<WORD> w) {
        std::vector<BYTE> bytes;
        for (WORD word : w) {
            bytes.push_back(static_cast<BYTE>(word));
            bytes.push_back(static_cast<BYTE>(word >> 8));
        }
        return bytes;
    };
    struct Case {
        const char* what;
        std::vector<BYTE> bytes;
        bool valid;
    };
    // Two header words and 40 popups of three words make 122 words. 0x0090 joins the popup bit
    // 0x0010 to the last-item mark 0x0080, so each popup opens a level inside the one before, and
    // the innermost still lacks its items.
    std::vector<WORD> deep = {0, 0};
    for (int i = 0; i < 40; ++i) {
        deep.insert(deep.end(), {0x0090, u'P', 0});
    }
    // The header words are the version and the number of bytes to skip before the items. An item
    // is flags, id and zero-ended text; a popup has no id. In the second row the skip of 2 passes
    // over 0xBEEF. In "no last item" neither item carries 0x0080, so the list runs past the end.
    // The skip of 0x7FFF is 32767 bytes where only six follow the header.
    const Case cases[] = {
        {"one item", words({0, 0, 0x0080, 7, u'A', 0}), true},
        {"header skips a word", words({0, 2, 0xBEEF, 0x0080, 7, u'A', 0}), true},
        {"an extended menu", words({1, 4, 0, 0, 0x0080, 7, u'A', 0}), false},
        {"no last item", words({0, 0, 0, 7, u'A', 0, 0, 8, u'B', 0}), false},
        {"popup without items", words({0, 0, 0x0090, u'P', 0}), false},
        {"header skips past the end", words({0, 0x7FFF, 0x0080, 7, 0}), false},
        {"text without terminator", words({0, 0, 0x0080, 7, u'A', u'B'}), false},
        {"popups nested without end", words(deep), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadMenuTemplate(std::span<const BYTE>(c.bytes)).has_value(), c.valid) << c.what;
    }
}

TEST(DialogTemplateReader, ItemCountBeyondTheBytesIsRefused) {
    // An extended dialog header that promises 65535 items and holds none.
    std::vector<BYTE> bytes = {1,    0,    0xFF, 0xFF, 0, 0, 0,  0, 0,  0, 0, 0, 0, 0, 0, 0,
                               0xFF, 0xFF, 0,    0,    0, 0, 10, 0, 10, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(ReadDialogTemplate(std::span<const BYTE>(bytes)).has_value());
    // The item count lies at offsets 16 and 17, after version, signature, help id, extended style
    // and style (2 + 2 + 4 + 4 + 4 bytes). With a count of 0 the same header is accepted, so the
    // count alone caused the refusal above.
    bytes[16] = 0;
    bytes[17] = 0;
    EXPECT_TRUE(ReadDialogTemplate(std::span<const BYTE>(bytes)).has_value());
}

} // namespace
} // namespace platform::module::test
