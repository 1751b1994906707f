// Sections: running the dialog; the dialog procedure; WM_INITDIALOG; colours and the Back
// key; the background picture.
#include "shell/dialogs/SkinDialogBase.h"

#include "res/resource.h"
#include "resources/ProcessResourceModule.h"
#include "resources/ResourceManager.h"
#include "runtime/ThrownException.h"
#include "shell/dialogs/FormScrolling.h"
#include "shell/dialogs/OpenDialogList.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace shell {

namespace {

// The dialog whose DoModal is building its window: its first message binds it.
SkinDialogBase* dialogBeingCreated = nullptr;

// The handheld's own full-screen set-up after WM_INITDIALOG.
constexpr DWORD FullScreenDialogFlags =
    SHIDIF_DONEBUTTON | SHIDIF_SIZEDLGFULLSCREEN | SHIDIF_SIPDOWN;
// SHCMBM_OVERRIDEKEY: the bar no longer handles Back and reports it, press and release.
constexpr LPARAM OverrideBackKey =
    MAKELPARAM(SHMBOF_NODEFAULT | SHMBOF_NOTIFY, SHMBOF_NODEFAULT | SHMBOF_NOTIFY);
// The bar's descriptor as the handheld's shell library knows it.
constexpr DWORD MenuBarInfoSize = 36;
// The colours of the settings dialogs.
constexpr COLORREF SettingsBackgroundColour = RGB(198, 219, 222);
constexpr COLORREF SettingsTitleColour = RGB(90, 142, 156);

// A longer class name is cut to 15 characters and cannot match; if the call fails, the name stays
// empty and matches neither class.
bool IsStaticOrButton(HWND window) {
    WCHAR name[16] = {};
    GetClassNameW(window, name, 16);
    return _wcsicmp(name, WC_STATICW) == 0 || _wcsicmp(name, WC_BUTTONW) == 0;
}

template <class Visit> void ForEachStaticOrButton(HWND dialog, Visit&& visit) {
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsStaticOrButton(child)) {
            visit(child);
        }
    }
}

// A child's rectangle in its parent's client coordinates.
RECT RectInParent(HWND child) {
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The placement fields of a template in either form: the older DLGTEMPLATE, or the extended
// one, which starts with version 1 and the signature 0xFFFF.
struct TemplatePlacement {
    SHORT x, y, cx, cy;
};

// Finds the four placement values behind the fixed fields before them: 4 + 4 + 2 bytes in the
// older form, 2 + 2 + 4 + 4 + 4 + 2 in the extended one. Both need 8 more bytes, so less than 18
// or 26 bytes in all returns false and leaves placement as it was.
bool ReadPlacement(std::span<const BYTE> bytes, TemplatePlacement& placement) {
    constexpr std::size_t OlderOffset = 10;
    constexpr std::size_t ExtendedOffset = 18;
    bool extended = bytes.size() >= 4 && bytes[2] == 0xFF && bytes[3] == 0xFF;
    std::size_t offset = extended ? ExtendedOffset : OlderOffset;
    if (bytes.size() < offset + sizeof placement) {
        return false;
    }
    std::memcpy(&placement, bytes.data() + offset, sizeof placement);
    return true;
}

} // namespace

SkinDialogBase::SkinDialogBase(const SkinDialogLayout& layout) : layout_(layout) {}

SkinDialogBase::~SkinDialogBase() {
    if (backgroundBrush_ != nullptr) {
        DeleteObject(backgroundBrush_);
    }
    if (childFont_ != nullptr) {
        DeleteObject(childFont_);
    }
    // STM_SETIMAGE leaves the bitmap with the sender, so the pictures sent by ShowPicture are
    // deleted here, once the modal loop that showed them is over.
    for (HBITMAP shown : shownPictures_) {
        DeleteObject(shown);
    }
}

// ---- Running the dialog

INT_PTR SkinDialogBase::DoModal(HWND owner, LPARAM parameter) {
    // Must be set before the window is created, since StartProcedure has no other way to learn
    // which object the first message belongs to.
    dialogBeingCreated = this;
    INT_PTR result = 0;
    RunDroppingExceptions("SkinDialogBase::DoModal", [&] {
        HINSTANCE module = ProcessResourceModule::Get();
        HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(layout_.templateId), RT_DIALOG);
        const auto* bytes =
            found != nullptr ? static_cast<const BYTE*>(LockResource(LoadResource(module, found)))
                             : nullptr;
        // The span points into the module's resource data, not a copy. TemplateRect reads it
        // later, while the dialog is running.
        template_ = bytes != nullptr ? std::span(bytes, SizeofResource(module, found))
                                     : std::span<const BYTE>();
        result = DialogBoxIndirectParamW(module, reinterpret_cast<LPCDLGTEMPLATEW>(bytes), owner,
                                         StartProcedure, parameter);
    });
    // Clears the pointer when no message ever arrived to claim it, so that a later dialog cannot
    // be bound to this object.
    dialogBeingCreated = nullptr;
    // Runs after normal closing, failed creation and a dropped exception alike, because the list
    // must not keep a pointer to an object on the caller's stack. Remove accepts a dialog that was
    // never added.
    OpenDialogList::Remove(this);
    return result;
}

void SkinDialogBase::End(INT_PTR result) {
    // Marking comes before EndDialog, so GetTopDialogWindow stops offering this window while it
    // closes. The entry itself stays until DoModal removes it.
    OpenDialogList::MarkInactive(this);
    EndDialog(window_, result);
}

// ---- The dialog procedure

INT_PTR CALLBACK SkinDialogBase::StartProcedure(HWND window, UINT message, WPARAM wParam,
                                                LPARAM lParam) {
    // Taking the pointer and clearing it in one step lets a dialog opened from this one's handlers
    // set it for itself.
    SkinDialogBase* dialog = std::exchange(dialogBeingCreated, nullptr);
    if (dialog == nullptr) {
        return FALSE;
    }
    dialog->Bind(window);
    // The message that caused the binding is passed on too, so the dialog class sees every message
    // from the first.
    return DialogProcedure(window, message, wParam, lParam);
}

void SkinDialogBase::Bind(HWND window) {
    window_ = window;
    // Stores the object where DialogProcedure looks it up, then swaps the procedure, so
    // StartProcedure serves a single message per dialog. Adding to the list allocates and may
    // throw, and the exception must not leave through the window procedure.
    SetWindowLongPtrW(window, DWLP_USER, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(&DialogProcedure));
    RunDroppingExceptions("SkinDialogBase::Bind", [&] { OpenDialogList::Add(this); });
}

INT_PTR CALLBACK SkinDialogBase::DialogProcedure(HWND window, UINT message, WPARAM wParam,
                                                 LPARAM lParam) {
    auto* dialog = reinterpret_cast<SkinDialogBase*>(GetWindowLongPtrW(window, DWLP_USER));
    if (dialog == nullptr) {
        return FALSE;
    }
    INT_PTR result = FALSE;
    RunDroppingExceptions("SkinDialogBase::DialogProcedure", [&] {
        // Resets the answer when nobody handled the message, even if an override had already
        // written to it.
        if (!dialog->OnMessage(message, wParam, lParam, result)) {
            result = FALSE;
        }
    });
    // Runs after the dialog class has had the message, whether or not it handled it, and outside
    // the exception frame, so a dropped exception does not skip it.
    if (message == WM_INITDIALOG) {
        SHINITDLGINFO info{SHIDIM_FLAGS, window, FullScreenDialogFlags};
        SHInitDialog(&info);
    }
    return result;
}

bool SkinDialogBase::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
    switch (message) {
    case WM_INITDIALOG:
        result = OnInitDialog();
        return true;
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        // BeginPaint sends any pending erase, during which the dialog manager asks for the
        // WM_CTLCOLORDLG brush; the pair also validates the window, without which WM_PAINT would
        // keep coming.
        BeginPaint(window_, &paint);
        EndPaint(window_, &paint);
        result = TRUE;
        return true;
    }
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        result =
            OnControlColour(message, reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam));
        // A null brush counts as unhandled, so the system's default colours apply.
        return result != 0;
    case WM_VSCROLL:
        // A non-zero lParam means that a scroll bar control sent the message, not the dialog's own
        // bar.
        if (layout_.variant != SkinVariant::Form || lParam != 0) {
            return false;
        }
        ScrollForm(window_, LOWORD(wParam), static_cast<SHORT>(HIWORD(wParam)));
        result = TRUE;
        return true;
    case WM_HOTKEY:
        // The high word of lParam is the key and the low word its modifiers, which OnBackKey uses
        // to tell release from press.
        if (HIWORD(lParam) != VK_ESCAPE) {
            return false;
        }
        OnBackKey(message, wParam, lParam);
        result = TRUE;
        return true;
    default:
        return false;
    }
}

// ---- WM_INITDIALOG

BOOL SkinDialogBase::OnInitDialog() {
    SHINITDLGINFO info{SHIDIM_FLAGS, window_, SHIDIF_SIZEDLGFULLSCREEN};
    SHInitDialog(&info);
    menuBar_ = CreateMenuBar(layout_.menuBarId);
    if (menuBar_ != nullptr) {
        SendMessageW(menuBar_, SHCMBM_OVERRIDEKEY, VK_ESCAPE, OverrideBackKey);
    }
    CentreInWorkArea();
    SetFocus(window_);
    if (layout_.variant == SkinVariant::Form) {
        StyleAsForm();
    }
    SendMessageW(window_, WM_SKINDIALOGINIT, 0, 0);
    if (layout_.variant == SkinVariant::Form) {
        FitFormScrollBar(window_);
    }
    return TRUE;
}

HWND SkinDialogBase::CreateMenuBar(UINT menuBarId) {
    SHMENUBARINFO info{};
    info.cbSize = MenuBarInfoSize;
    info.hwndParent = window_;
    info.nToolBarId = menuBarId;
    info.hInstRes = ResourceManager::ResourceModule();
    return SHCreateMenuBar(&info) ? info.hwndMB : nullptr;
}

void SkinDialogBase::CentreInWorkArea() {
    RECT workArea{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    RECT around = workArea;
    // For a popup dialog, GetParent returns its owner; without one, the dialog is centred in the
    // work area itself.
    if (HWND parent = GetParent(window_); parent != nullptr) {
        GetWindowRect(parent, &around);
    }
    RECT rect{};
    GetWindowRect(window_, &rect);
    int width = rect.right - rect.left;
    int height = rect.bottom - rect.top;
    int left = around.left + ((around.right - around.left) - width) / 2;
    int top = around.top + ((around.bottom - around.top) - height) / 2;
    // The outer max makes the left edge win when the dialog is too wide. In a work area from 0 to
    // 240, a width of 260 centres at -10, the min gives -20 and the max brings it to 0. The next
    // line does the same for the top.
    left = std::max(workArea.left, std::min(left, workArea.right - width));
    top = std::max(workArea.top, std::min(top, workArea.bottom - height));
    SetWindowPos(window_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SkinDialogBase::StyleAsForm() {
    LOGFONTW description{};
    GetObjectW(GetStockObject(SYSTEM_FONT), sizeof description, &description);
    description.lfWeight = FW_BOLD;
    // WM_SETFONT does not hand over the font, so childFont_ has to outlive the controls that use
    // it. Only static and button children get it; edits keep their own.
    childFont_ = CreateFontIndirectW(&description);
    ForEachStaticOrButton(window_, [&](HWND child) {
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(childFont_), TRUE);
    });
    SetWindowLongW(window_, GWL_STYLE, GetWindowLongW(window_, GWL_STYLE) | WS_VSCROLL);
    SetWindowLongW(window_, GWL_EXSTYLE,
                   GetWindowLongW(window_, GWL_EXSTYLE) & ~WS_EX_DLGMODALFRAME);
    // SWP_FRAMECHANGED makes the window recompute its frame; changed style bits alone may not
    // show.
    SetWindowPos(window_, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    InvalidateRect(window_, nullptr, TRUE);
}

// ---- Colours and the Back key

void SkinDialogBase::SetBackgroundColour(COLORREF colour) {
    if (backgroundBrush_ != nullptr) {
        DeleteObject(backgroundBrush_);
    }
    backgroundBrush_ = CreateSolidBrush(colour);
    background_ = Background::Solid;
}

void SkinDialogBase::SetTitle(int controlId, std::optional<COLORREF> background) {
    // Looks the control up in window_, so this works only once the window exists, for example from
    // WM_SKINDIALOGINIT.
    title_.Attach(GetDlgItem(window_, controlId), background);
}

void SkinDialogBase::ApplySettingsLook(int titleId) {
    SetTitle(titleId, SettingsTitleColour);
    SetBackgroundColour(SettingsBackgroundColour);
    ShowPicture(IDC_TITLE_PICTURE, IDP_TITLE_STRIP);
}

// Picks the brush by priority: the title's own brush first, then the dialog's background, then
// that of the children. With a picture, the dialog itself gets null, because the picture window
// does the drawing, and a child without a stored brush gets null as well. Transparent mode lets
// the brush show through behind the text.
INT_PTR SkinDialogBase::OnControlColour(UINT message, HWND child, HDC dc) const {
    HBRUSH brush = nullptr;
    if (message == WM_CTLCOLORSTATIC && title_.BrushFor(child) != nullptr) {
        brush = title_.BrushFor(child);
    } else if (message == WM_CTLCOLORDLG) {
        brush = background_ == Background::Solid ? backgroundBrush_ : nullptr;
    } else if (background_ == Background::Picture) {
        SetBkMode(dc, TRANSPARENT);
        brush = childBrushes_.Find(child);
    } else if (background_ == Background::Solid) {
        SetBkMode(dc, TRANSPARENT);
        brush = backgroundBrush_;
    }
    return reinterpret_cast<INT_PTR>(brush);
}

void SkinDialogBase::OnBackKey(UINT message, WPARAM wParam, LPARAM lParam) {
    // A form passes on both press and release, as the focused control needs the pair. A plain
    // dialog ignores the press and closes on the release, so the release does not arrive after the
    // dialog has gone.
    if (layout_.variant == SkinVariant::Form) {
        SHSendBackToFocusWindow(message, wParam, lParam);
    } else if ((LOWORD(lParam) & MOD_KEYUP) != 0) {
        End(IDCANCEL);
    }
}

// ---- The background picture

HBITMAP SkinDialogBase::LoadPicture(UINT pictureId) {
    return ResourceManager::LoadCompressedBitmap(pictureId, u"PNG_BITMAP");
}

void SkinDialogBase::ShowPicture(int controlId, UINT pictureId) {
    HBITMAP bitmap = LoadPicture(pictureId);
    if (bitmap != nullptr) {
        shownPictures_.push_back(bitmap);
    }
    // Sent even when loading failed; a null bitmap then leaves the control without a picture.
    SendDlgItemMessageW(window_, controlId, STM_SETIMAGE, IMAGE_BITMAP,
                        reinterpret_cast<LPARAM>(bitmap));
}

RECT SkinDialogBase::TemplateRect() const {
    TemplatePlacement placement{};
    if (!ReadPlacement(template_, placement)) {
        return RECT{};
    }
    LONG units = GetDialogBaseUnits();
    int xUnit = LOWORD(units);
    int yUnit = HIWORD(units);
    // Dialog units are quarters of the base width and eighths of the base height. With base units
    // of 8 by 16, a template size of 120 by 110 becomes 240 by 220 pixels.
    int left = placement.x * xUnit / 4;
    int top = placement.y * yUnit / 8;
    return RECT{left, top, left + placement.cx * xUnit / 4, top + placement.cy * yUnit / 8};
}

void SkinDialogBase::SetBackgroundPicture(HBITMAP bitmap, Redraw redraw) {
    // The bitmap has to be in place before MakeChildBrushes, which copies its pieces out of
    // picture_.
    picture_.SetBitmap(bitmap);
    // Uses the template's size, not the window's, which the full-screen set-up may have changed.
    RECT rect = TemplateRect();
    SIZE size{rect.right - rect.left, rect.bottom - rect.top};
    if (picture_.Window() == nullptr) {
        picture_.Create(window_, size);
    } else {
        SetWindowPos(picture_.Window(), nullptr, 0, 0, size.cx, size.cy,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Behind every control, which draw the piece of picture under them themselves.
    SetWindowPos(picture_.Window(), HWND_BOTTOM, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    MakeChildBrushes(redraw);
    if (redraw == Redraw::Yes) {
        InvalidateRect(window_, nullptr, TRUE);
    }
    // Invalidating only marks areas for a later WM_PAINT, so this is set before the controls ask
    // for their brushes.
    background_ = Background::Picture;
}

// Cuts one pattern per static or button from the picture, at the child's present position. The
// picture window starts at the dialog's (0, 0), so a child at (10, 40) sized 80 by 16 takes that
// very area and its background continues the picture. A child moved or resized afterwards needs
// the brushes made again. The picture window is a child too, but its class name keeps it out of
// the loop.
void SkinDialogBase::MakeChildBrushes(Redraw redraw) {
    childBrushes_.Clear();
    HDC screen = GetDC(nullptr);
    HDC piece = CreateCompatibleDC(screen);
    ForEachStaticOrButton(window_, [&](HWND child) {
        RECT rect = RectInParent(child);
        int width = rect.right - rect.left;
        int height = rect.bottom - rect.top;
        if (width <= 0 || height <= 0) {
            return;
        }
        // Made from the screen's context because a new memory context holds a monochrome bitmap,
        // and a bitmap compatible with it would lose the colours.
        HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
        HGDIOBJ previous = SelectObject(piece, bitmap);
        picture_.CopyTiled(piece, rect.left, rect.top, width, height);
        // The bitmap must be out of the memory context before it is made into a brush and deleted.
        SelectObject(piece, previous);
        if (HBRUSH brush = CreatePatternBrush(bitmap); brush != nullptr) {
            childBrushes_.Add(child, brush);
        }
        // The pattern brush keeps its own copy of the pixels, so the bitmap can go whether or not
        // the brush was made.
        DeleteObject(bitmap);
        if (redraw == Redraw::Yes) {
            InvalidateRect(child, nullptr, TRUE);
        }
    });
    DeleteDC(piece);
    ReleaseDC(nullptr, screen);
}

} // namespace shell
