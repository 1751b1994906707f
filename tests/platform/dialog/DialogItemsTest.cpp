// Dialog item numbers and texts.

#include "DialogTesting.h"

#include <gtest/gtest.h>

namespace platform::dialog::testing {
namespace {

TEST(DialogItems, GetDlgItemIntReadsOnlyWholeNumbersInRange) {
    struct Case {
        const char16_t* text;
        BOOL isSigned;
        BOOL translated;
        UINT value;
    };
    // A refused text gives 0 as its value, so only the translated flag tells it from a real zero.
    // The limits are tried on both sides: signed text may run from -2147483648, which comes back
    // as 0x80000000, to 2147483647, and unsigned text up to 4294967295 with no minus sign. The
    // twenty nines are too large even for 64 bits, so a wider sum that wraps round would show.
    const Case cases[] = {
        {u"42", TRUE, TRUE, 42},
        {u"  7 ", TRUE, TRUE, 7},
        {u"-5", TRUE, TRUE, static_cast<UINT>(-5)},
        {u"-5", FALSE, FALSE, 0},
        {u"", TRUE, FALSE, 0},
        {u"   ", TRUE, FALSE, 0},
        {u"-", TRUE, FALSE, 0},
        {u"abc", TRUE, FALSE, 0},
        {u"12a", TRUE, FALSE, 0},
        {u"1 2", TRUE, FALSE, 0},
        {u"2147483647", TRUE, TRUE, 2147483647u},
        {u"2147483648", TRUE, FALSE, 0},
        {u"-2147483648", TRUE, TRUE, 0x80000000u},
        {u"-2147483649", TRUE, FALSE, 0},
        {u"4294967295", FALSE, TRUE, 4294967295u},
        {u"4294967296", FALSE, FALSE, 0},
        {u"99999999999999999999", FALSE, FALSE, 0},
    };
    DialogTest test;
    auto form = Template({Item(u"EDIT", 10, 0, 0, 0, 60, 9)});
    HWND dialog =
        BuildDialog(nullptr, form, test.Owner(), DialogTest::Procedure, 0, Modality::Modeless);
    for (const Case& c : cases) {
        SetDlgItemTextW(dialog, 10, c.text);
        // 2 is neither TRUE nor FALSE, so a call that leaves the flag untouched fails the
        // comparison in every case.
        BOOL translated = 2;
        EXPECT_EQ(GetDlgItemInt(dialog, 10, &translated, c.isSigned), c.value)
            << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text));
        EXPECT_EQ(translated, c.translated);
    }
    // It starts as TRUE so that the missing control 99 has to clear it.
    BOOL translated = TRUE;
    EXPECT_EQ(GetDlgItemInt(dialog, 99, &translated, TRUE), 0u);
    EXPECT_FALSE(translated);
    // The buffer starts with a character in it, which shows that asking a missing control for its
    // text still leaves an empty string and not the old contents.
    WCHAR buffer[8] = {u'x'};
    EXPECT_EQ(GetDlgItemTextW(dialog, 99, buffer, 8), 0u);
    EXPECT_EQ(buffer[0], 0);
    DestroyWindow(dialog);
}

TEST(DialogItems, SetDlgItemIntWritesSignedAndUnsignedNumbers) {
    DialogTest test;
    auto form = Template({Item(u"EDIT", 10, 0, 0, 0, 60, 9)});
    HWND dialog =
        BuildDialog(nullptr, form, test.Owner(), DialogTest::Procedure, 0, Modality::Modeless);
    WCHAR buffer[16];
    SetDlgItemInt(dialog, 10, static_cast<UINT>(-12), TRUE);
    GetDlgItemTextW(dialog, 10, buffer, 16);
    EXPECT_EQ(std::u16string(buffer), u"-12");
    // The same 32 bits as before, now read without a sign: 4294967296 - 12 = 4294967284.
    SetDlgItemInt(dialog, 10, static_cast<UINT>(-12), FALSE);
    GetDlgItemTextW(dialog, 10, buffer, 16);
    EXPECT_EQ(std::u16string(buffer), u"4294967284");
    EXPECT_FALSE(SetDlgItemInt(dialog, 99, 1, TRUE));
    DestroyWindow(dialog);
}

} // namespace
} // namespace platform::dialog::testing
