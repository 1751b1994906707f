// MessageBoxW: a full-screen window with the text, its own soft keys and a modal loop.
#include "platform/shelllib/MessageBox.h"

#include "platform/font/Text.h"
#include "platform/gdi/Gdi.h"
#include "platform/kernel/LastError.h"
#include "platform/menu/ClassRegistration.h"
#include "platform/menu/ModalLoop.h"
#include "platform/shelllib/MenuBar.h"
#include "platform/shelllib/ShellFont.h"
#include "platform/shelllib/ShellState.h"
#include "platform/shelllib/TopLevel.h"
#include "platform/window/Window.h"

namespace {

constexpr const char16_t* kClassName = u"MessageBox";
constexpr int kMargin = 6;

// Lives on the stack of MessageBoxW while the modal loop runs; the window reaches it through its
// user data.
struct BoxState {
    std::u16string text;
    int backAnswer = IDCANCEL;
    // 0 means not answered yet, which works because IDOK is 1 and IDCANCEL is 2.
    int answer = 0;
};

// Null until MessageBoxW has stored the state, and again after it clears it.
BoxState* StateOf(HWND window) {
    return reinterpret_cast<BoxState*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void Paint(HWND window, const BoxState& state) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
    HGDIOBJ previous =
        SelectObject(dc, platform::shelllib::ShellFont(platform::shelllib::FontWeight::Normal));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    RECT text{client.left + kMargin, client.top + kMargin, client.right - kMargin,
              client.bottom - kMargin};
    // DT_NOPREFIX draws an ampersand as it stands instead of underlining the next character.
    DrawTextW(dc, state.text.c_str(), static_cast<int>(state.text.size()), &text,
              DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    // The old font goes back before EndPaint, so the context is not released with the shell font
    // still selected.
    SelectObject(dc, previous);
    EndPaint(window, &paint);
}

// The first answer stands: a key press or command that arrives before the loop has ended cannot
// change it.
void Answer(BoxState& state, int answer) {
    if (state.answer == 0) {
        state.answer = answer;
    }
}

LRESULT CALLBACK MessageBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    BoxState* state = StateOf(window);
    // Messages sent during creation and destruction come without a state and get the default
    // handling.
    if (state == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    switch (message) {
    case WM_PAINT:
        Paint(window, *state);
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_RETURN) {
            Answer(*state, IDOK);
        } else if (wParam == VK_ESCAPE || wParam == VK_BACK) {
            Answer(*state, state->backAnswer);
        }
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            Answer(*state, LOWORD(wParam));
        }
        return 0;
    case WM_CLOSE:
        // The window is not destroyed here. The answer ends the modal loop, and MessageBoxW then
        // enables the owner before it destroys the box.
        Answer(*state, state->backAnswer);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

LPCWSTR MessageBoxClass() {
    return platform::menu::RegisteredClass(kClassName, MessageBoxProc);
}

// The commands are the answers themselves, which MessageBoxProc takes from WM_COMMAND. For MB_OK
// the right key stays not present.
platform::shelllib::SoftKeys KeysFor(UINT buttons) {
    platform::shelllib::SoftKeys keys;
    keys[0] = platform::shelllib::SoftKey{true, true, u"OK", IDOK, nullptr};
    if (buttons == MB_OKCANCEL) {
        keys[1] = platform::shelllib::SoftKey{true, true, u"Cancel", IDCANCEL, nullptr};
    }
    return keys;
}

} // namespace

std::optional<std::u16string> platform::shelllib::MessageBoxMessage(HWND window) {
    WCHAR className[32] = {};
    GetClassNameW(window, className, static_cast<int>(std::size(className)));
    const BoxState* state = StateOf(window);
    // The state may be read only after the class name matches, because the user data of another
    // class's window need not point to a BoxState.
    if (std::u16string_view(className) != kClassName || state == nullptr) {
        return std::nullopt;
    }
    return state->text;
}

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
    // The mask drops the icon bits: MB_OKCANCEL with MB_ICONQUESTION is 0x21, which leaves 1,
    // MB_OKCANCEL.
    UINT buttons = type & MB_TYPEMASK;
    if ((buttons != MB_OK && buttons != MB_OKCANCEL) || (owner != nullptr && !IsWindow(owner))) {
        SetLastError(buttons != MB_OK && buttons != MB_OKCANCEL ? ERROR_INVALID_PARAMETER
                                                                : ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    BoxState state{text != nullptr ? text : u"", buttons == MB_OK ? IDOK : IDCANCEL, 0};
    HWND ownerWindow = platform::shelllib::TopLevelOf(owner);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    LPCWSTR shownCaption = caption != nullptr ? caption : u"Error";
    HWND box = CreateWindowExW(0, MessageBoxClass(), shownCaption, WS_POPUP, work.left, work.top,
                               work.right - work.left, work.bottom - work.top, ownerWindow, nullptr,
                               nullptr, nullptr);
    if (box == nullptr) {
        return 0;
    }
    platform::shelllib::RecordShownMessageBox({owner, shownCaption, state.text});
    SetWindowLongPtrW(box, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&state));
    platform::shelllib::CreateMenuBar(box, KeysFor(buttons), nullptr);
    // Remembered so that an owner that was already disabled before the call stays disabled after
    // it.
    bool ownerWasEnabled = ownerWindow != nullptr && IsWindowEnabled(ownerWindow);
    if (ownerWasEnabled) {
        EnableWindow(ownerWindow, FALSE);
    }
    ShowWindow(box, SW_SHOW);
    SetFocus(box);
    // The loop also ends when the box is destroyed from elsewhere, which would otherwise leave it
    // waiting for an answer that cannot come.
    platform::menu::RunModalLoop([&] { return state.answer != 0 || !IsWindow(box); });
    // The owner takes the activation back when the box goes, so it is enabled first.
    if (ownerWasEnabled) {
        EnableWindow(ownerWindow, TRUE);
    }
    if (IsWindow(box)) {
        // The pointer to the local state is removed first, so the messages sent during destruction
        // go to DefWindowProcW.
        SetWindowLongPtrW(box, GWLP_USERDATA, 0);
        DestroyWindow(box);
    }
    // A box that went away unanswered counts as Back: IDOK for MB_OK, IDCANCEL for MB_OKCANCEL.
    return state.answer != 0 ? state.answer : state.backAnswer;
}
