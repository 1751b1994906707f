// The edit's text model: typing over a selection, the limit, erasing and caret moves.

#include "platform/controls/EditText.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace platform::controls {
namespace {

// The value that -1 becomes as a size_t. As the start of a selection it means "keep the caret,
// select nothing". The table also uses kNone - 1 as an end far past the text, which must be cut to
// the text's length.
constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

struct Case {
    const char* name;
    std::function<void(EditText&)> act;
    std::u16string text;
    std::size_t caret;
};

TEST(EditText, EditsAsTypingDoes) {
    // Every case starts from "abcd" and gives the text and caret expected afterwards. In the last
    // one, Select(1, 3) leaves the caret at 3, the second Select drops the selection, and "-" goes
    // in at 3, giving "abc-d" with the caret at 4.
    const Case cases[] = {
        {"insert at the caret", [](EditText& t) { t.Select(2, 2), t.Insert(u"X"); }, u"abXcd", 3},
        {"typing replaces the selection", [](EditText& t) { t.Select(1, 3), t.Insert(u"Z"); },
         u"aZd", 2},
        {"a backwards selection too", [](EditText& t) { t.Select(3, 1), t.Insert(u""); }, u"ad", 1},
        {"backspace at the start does nothing",
         [](EditText& t) { t.MoveHome(), t.EraseBackward(); }, u"abcd", 0},
        {"backspace erases the selection",
         [](EditText& t) { t.Select(0, kNone - 1), t.EraseBackward(); }, u"", 0},
        {"delete at the end does nothing", [](EditText& t) { t.MoveEnd(), t.EraseForward(); },
         u"abcd", 4},
        {"delete erases after the caret", [](EditText& t) { t.Select(1, 1), t.EraseForward(); },
         u"acd", 1},
        {"left collapses a selection to its start",
         [](EditText& t) { t.Select(1, 3), t.MoveLeft(); }, u"abcd", 1},
        {"right collapses a selection to its end",
         [](EditText& t) { t.Select(3, 1), t.MoveRight(); }, u"abcd", 3},
        {"right stops at the end", [](EditText& t) { t.MoveEnd(), t.MoveRight(); }, u"abcd", 4},
        {"a start of -1 keeps the caret and drops the selection",
         [](EditText& t) { t.Select(1, 3), t.Select(kNone, 0), t.Insert(u"-"); }, u"abc-d", 4},
    };
    for (const Case& c : cases) {
        EditText text;
        text.Assign(u"abcd");
        c.act(text);
        EXPECT_EQ(text.Text(), c.text) << c.name;
        EXPECT_EQ(text.Caret(), c.caret) << c.name;
    }
}

TEST(EditText, TheLimitStopsTypingButNotAssigning) {
    EditText text;
    text.SetLimit(3);
    text.Assign(u"abcde");
    EXPECT_EQ(text.Text(), u"abcde");
    text.MoveEnd();
    // Assign has already put five characters in despite the limit of 3, so there is no room left
    // and Insert reports false.
    EXPECT_FALSE(text.Insert(u"f"));
    text.Assign(u"ab");
    text.MoveEnd();
    EXPECT_TRUE(text.Insert(u"c"));
    EXPECT_FALSE(text.Insert(u"d"));
    // Replacing a selection may keep within the limit.
    text.Select(0, 3);
    // The selected characters are counted out first: 3 - 3 + 3 stays at the limit of 3.
    EXPECT_TRUE(text.Insert(u"xyz"));
    EXPECT_EQ(text.Text(), u"xyz");
    // A limit of 0 means no limit, so the 20 characters below are accepted.
    text.SetLimit(0);
    EXPECT_TRUE(text.Insert(u"more text than three"));
}

} // namespace
} // namespace platform::controls
