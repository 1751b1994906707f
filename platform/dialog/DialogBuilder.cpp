/*
 * Turns a parsed template into a dialog window with its controls. BuildDialog makes sure the
 * window classes exist, creates the frame hidden, attaches the state, procedure and font, then
 * creates the controls and sends WM_INITDIALOG. That order lets the procedure see messages its
 * controls send while being created, and lets WM_INITDIALOG find the controls in place with their
 * font. If a control cannot be created, the frame is destroyed along with the controls made so
 * far.
 */
#include "platform/dialog/DialogBuilder.h"

#include "platform/controls/Controls.h"
#include "platform/dialog/DialogClass.h"
#include "platform/dialog/DialogFocus.h"
#include "platform/dialog/DialogUnits.h"
#include "platform/display/Screen.h"
#include "platform/font/Text.h"
#include "platform/gdi/Gdi.h"
#include "platform/kernel/LastError.h"

#include <algorithm>
#include <string>

namespace platform::dialog {

namespace {

constexpr int kPointsPerInch = 72;
constexpr int kPixelsPerInch = 96;

HFONT CreateTemplateFont(const module::DialogFont& font) {
    // The negative height asks for a character height rather than a cell height. Adding half the
    // divisor rounds to the nearest pixel: 8 points give (768 + 36) / 72 = 11, so lfHeight is -11.
    LOGFONTW description{};
    description.lfHeight =
        -((font.pointSize * kPixelsPerInch + kPointsPerInch / 2) / kPointsPerInch);
    description.lfWeight = font.weight != 0 ? font.weight : FW_NORMAL;
    description.lfItalic = font.italic;
    description.lfCharSet = font.charset;
    // A long typeface name is cut to leave room for the terminator, which is already there because
    // the structure starts zeroed.
    std::size_t length = std::min<std::size_t>(font.typeface.size(), LF_FACESIZE - 1);
    std::copy_n(font.typeface.begin(), length, description.lfFaceName);
    return CreateFontIndirectW(&description);
}

// A popup dialog is placed from the work area's corner, a child dialog in its parent.
RECT DialogRect(const module::DialogTemplate& dialogTemplate) {
    RECT rect = DialogUnitsToPixels(dialogTemplate.x, dialogTemplate.y, dialogTemplate.cx,
                                    dialogTemplate.cy);
    if ((dialogTemplate.style & WS_CHILD) == 0) {
        const RECT& work = display::kWorkArea;
        rect = RECT{rect.left + work.left, rect.top + work.top, rect.right + work.left,
                    rect.bottom + work.top};
    }
    return rect;
}

// A picture named by number travels as the text 0xFFFF, number, as in the template.
std::u16string ItemText(const module::TemplateName& text) {
    if (text.IsOrdinal()) {
        return std::u16string{char16_t{0xFFFF}, static_cast<char16_t>(*text.ordinal)};
    }
    return text.text;
}

HWND CreateItem(HINSTANCE instance, HWND dialog, const module::DialogItemTemplate& item,
                HFONT font) {
    std::u16string className = item.ClassName();
    std::u16string text = ItemText(item.text);
    RECT rect = DialogUnitsToPixels(item.x, item.y, item.cx, item.cy);
    // The pointer leads into the template's own bytes, so it is good only while the template
    // lives; a control that needs the data later must copy it.
    void* creationData =
        item.creationData.empty() ? nullptr : const_cast<BYTE*>(item.creationData.data());
    // For a child window the menu argument carries the control's id, cut here to 16 bits: -1
    // becomes 65535.
    HWND control =
        CreateWindowExW(item.exStyle, className.c_str(), text.c_str(), item.style | WS_CHILD,
                        rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, dialog,
                        reinterpret_cast<HMENU>(static_cast<ULONG_PTR>(static_cast<WORD>(item.id))),
                        instance, creationData);
    if (control != nullptr && font != nullptr) {
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    return control;
}

HWND CreateFrame(HINSTANCE instance, const module::DialogTemplate& dialogTemplate, HWND parent) {
    std::u16string className = dialogTemplate.windowClass.text.empty()
                                   ? std::u16string(kDialogClassName)
                                   : dialogTemplate.windowClass.text;
    RECT rect = DialogRect(dialogTemplate);
    // WS_VISIBLE is held back so that the dialog does not appear before its controls exist and
    // WM_INITDIALOG has run.
    return CreateWindowExW(dialogTemplate.exStyle, className.c_str(), dialogTemplate.title.c_str(),
                           dialogTemplate.style & ~WS_VISIBLE, rect.left, rect.top,
                           rect.right - rect.left, rect.bottom - rect.top, parent, nullptr,
                           instance, nullptr);
}

bool CreateItems(HINSTANCE instance, HWND dialog, const module::DialogTemplate& dialogTemplate,
                 HFONT font) {
    // Controls are created in template order, stopping at the first failure; a template without
    // items succeeds.
    return std::all_of(
        dialogTemplate.items.begin(), dialogTemplate.items.end(),
        [&](const auto& item) { return CreateItem(instance, dialog, item, font) != nullptr; });
}

void Initialise(HWND dialog, LPARAM initParam) {
    HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
    // A nonzero answer asks for the focus to go to the first control; zero leaves the focus as the
    // procedure set it. The procedure may also have destroyed the dialog, hence the IsWindow
    // check.
    bool wantsFocus =
        SendMessageW(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), initParam) != 0;
    if (wantsFocus && first != nullptr && IsWindow(first)) {
        FocusControl(first);
    }
}

} // namespace

HWND BuildDialog(HINSTANCE instance, const module::DialogTemplate& dialogTemplate, HWND parent,
                 DLGPROC procedure, LPARAM initParam, Modality modality) {
    EnsureDialogClass();
    controls::RegisterStandardControls();
    HWND dialog = CreateFrame(instance, dialogTemplate, parent);
    if (dialog == nullptr) {
        return nullptr;
    }
    auto state = AddDialog(dialog);
    state->modality = modality;
    // Messages sent while the frame was being created found no procedure here and got the default
    // handling.
    SetWindowLongPtrW(dialog, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(procedure));
    if (dialogTemplate.font) {
        state->font = CreateTemplateFont(*dialogTemplate.font);
        SendMessageW(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(state->font), FALSE);
    }
    if (!CreateItems(instance, dialog, dialogTemplate, state->font)) {
        // Saved because DestroyWindow may overwrite the error that explains the failed control.
        DWORD error = GetLastError();
        DestroyWindow(dialog);
        SetLastError(error);
        return nullptr;
    }
    Initialise(dialog, initParam);
    // The procedure may have destroyed the dialog during WM_INITDIALOG, and then there is no
    // window to return.
    if (!IsWindow(dialog)) {
        return nullptr;
    }
    // A modal dialog is left hidden for its caller to show. A modeless one that was ended during
    // WM_INITDIALOG must stay hidden too.
    if (modality == Modality::Modeless && (dialogTemplate.style & WS_VISIBLE) != 0 &&
        !state->ended) {
        ShowWindow(dialog, SW_SHOW);
    }
    return dialog;
}

} // namespace platform::dialog
