/*
 * Builds dialog templates in code and gives a test an owner window and a dialog procedure it can
 * program. Constructing a DialogTest makes it the current one, creates the owner and pumps until
 * idle; the static Procedure then finds the test through that shared pointer, records the message
 * and asks the reaction. Since there is one pointer, only one DialogTest can be served at a time.
 */
#include "DialogTesting.h"

namespace platform::dialog::testing {

DialogTest* DialogTest::current_ = nullptr;

module::DialogItemTemplate Item(std::u16string className, int id, DWORD style, SHORT x, SHORT y,
                                SHORT cx, SHORT cy, std::u16string text) {
    module::DialogItemTemplate item;
    item.windowClass.text = std::move(className);
    item.id = static_cast<DWORD>(id);
    item.style = style | WS_CHILD | WS_VISIBLE;
    item.x = x;
    item.y = y;
    item.cx = cx;
    item.cy = cy;
    item.text.text = std::move(text);
    return item;
}

module::DialogTemplate Template(std::vector<module::DialogItemTemplate> items, DWORD style) {
    module::DialogTemplate dialogTemplate;
    dialogTemplate.style = style;
    dialogTemplate.cx = 117;
    dialogTemplate.cy = 102;
    dialogTemplate.title = u"Test";
    dialogTemplate.font = module::DialogFont{9, 400, 0, 0, u"Nina"};
    dialogTemplate.items = std::move(items);
    return dialogTemplate;
}

DialogTest::DialogTest() : script_(harness_.Screen(), harness_.Clock()) {
    current_ = this;
    WNDCLASSW description{};
    description.lpfnWndProc = DefWindowProcW;
    description.lpszClassName = u"Owner";
    RegisterClassW(&description);
    owner_ = CreateWindowExW(0, u"Owner", u"Owner", WS_VISIBLE, 0, 20, 176, 180, nullptr, nullptr,
                             nullptr, nullptr);
    harness_.PumpUntilIdle();
}

DialogTest::~DialogTest() {
    // This runs before harness_ is destroyed, so a message arriving during that teardown finds no
    // test and gets FALSE from Procedure.
    current_ = nullptr;
}

INT_PTR CALLBACK DialogTest::Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogTest* test = current_;
    if (test == nullptr) {
        return FALSE;
    }
    // Recorded before the reaction runs, so messages that the reaction itself causes are listed
    // after the one that led to them.
    test->received_.push_back(message);
    if (test->reaction_) {
        if (auto result = test->reaction_(dialog, message, wParam, lParam)) {
            return *result;
        }
    }
    return FALSE;
}

} // namespace platform::dialog::testing
