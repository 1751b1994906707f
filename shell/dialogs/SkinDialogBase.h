// The base of the application's modal dialogs: full screen, with their own soft-key bar, a
// painted background (a tiled picture or a solid brush) behind transparent static texts, and
// every message handled inside a frame that drops the class library's exceptions.
//
// A dialog object lives on its caller's stack for one DoModal. The dialog class handles
// WM_SKINDIALOGINIT for its own initialisation and leaves to the base what it does not handle.
#pragma once

#include "platform/Windows.h"
#include "shell/dialogs/BackgroundPicture.h"
#include "shell/dialogs/ChildBrushes.h"
#include "shell/dialogs/DialogTitle.h"
#include "shell/dialogs/SkinDialogMessages.h"

#include <optional>
#include <span>
#include <vector>

namespace shell {

// How a dialog looks and takes the Back key.
enum class SkinVariant {
    // Back closes the dialog with IDCANCEL when the key is released.
    Plain,
    // A form: bold texts, a vertical scroll bar while the controls reach below the screen,
    // and Back handed to the focused control (an edit takes it as Backspace).
    Form,
};

struct SkinDialogLayout {
    UINT templateId; // RT_DIALOG in the process resource module
    UINT menuBarId;  // the soft-key bar in the resource manager's module
    SkinVariant variant;
};

enum class Redraw { No, Yes };

class SkinDialogBase {
public:
    virtual ~SkinDialogBase();
    SkinDialogBase(const SkinDialogBase&) = delete;
    SkinDialogBase& operator=(const SkinDialogBase&) = delete;

    // Shows the dialog modally; the value given to End, -1 when the dialog cannot be built,
    // 0 when an exception of the class library ended it.
    INT_PTR DoModal(HWND owner, LPARAM parameter = 0);
    // Marks the dialog inactive in the open-dialog list and ends its loop with result.
    void End(INT_PTR result);

    HWND Window() const { return window_; }
    HWND MenuBar() const { return menuBar_; }

    // Lays the bitmap (taken over) behind the dialog, tiled, and gives each static and
    // button child a brush of the piece of picture under it.
    void SetBackgroundPicture(HBITMAP bitmap, Redraw redraw);
    // A solid background for the dialog and its static children.
    void SetBackgroundColour(COLORREF colour);
    // Makes the static control the dialog's title label; with a colour, the title has a
    // background of its own.
    void SetTitle(int controlId, std::optional<COLORREF> background = std::nullopt);
    // The look the settings dialogs share: the title label on its own colour, the title
    // strip picture and a solid background.
    void ApplySettingsLook(int titleId);

protected:
    explicit SkinDialogBase(const SkinDialogLayout& layout);

    // Handles a message for the dialog procedure: true when handled, with the procedure's
    // answer in result. Dialog classes override it and call it for what they leave.
    virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result);

    // Makes the dialog's soft-key bar from the resource manager's module; null on failure.
    HWND CreateMenuBar(UINT menuBarId);
    // Picture `pictureId` of the application's "PNG_BITMAP" pictures, for the caller to
    // delete; null when it is missing.
    static HBITMAP LoadPicture(UINT pictureId);
    // Shows picture `pictureId` in a picture control; the dialog keeps the bitmap until it
    // is destroyed.
    void ShowPicture(int controlId, UINT pictureId);

private:
    enum class Background { None, Picture, Solid };

    static INT_PTR CALLBACK StartProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static INT_PTR CALLBACK DialogProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    void Bind(HWND window);

    BOOL OnInitDialog();
    void CentreInWorkArea();
    void StyleAsForm();
    INT_PTR OnControlColour(UINT message, HWND child, HDC dc) const;
    void OnBackKey(UINT message, WPARAM wParam, LPARAM lParam);
    RECT TemplateRect() const;
    void MakeChildBrushes(Redraw redraw);

    const SkinDialogLayout layout_;
    HWND window_ = nullptr;
    HWND menuBar_ = nullptr;
    Background background_ = Background::None;
    HBRUSH backgroundBrush_ = nullptr;
    BackgroundPicture picture_;
    ChildBrushes childBrushes_;
    DialogTitle title_;
    HFONT childFont_ = nullptr;
    std::span<const BYTE> template_;
    std::vector<HBITMAP> shownPictures_;
};

} // namespace shell
