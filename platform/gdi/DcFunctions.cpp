// Device context functions: creation, selection, saved states, capabilities, viewport.
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DcTable.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/RegionObject.h"
#include "platform/kernel/LastError.h"

using platform::gdi::Bitmap;
using platform::gdi::CheckedDc;
using platform::gdi::DeviceContext;
using platform::gdi::GdiObject;
using platform::gdi::ObjectKind;

HDC CreateCompatibleDC(HDC dc) {
    // A null dc is accepted, but any other handle must be live. The DC is only checked: nothing is
    // taken from it, so the new DC starts the same whichever one is named.
    if (dc != nullptr && CheckedDc(dc) == nullptr) {
        return nullptr;
    }
    // The memory DC starts with a null target, so code that reads Target() has to allow for that,
    // as GetDeviceCaps does.
    return platform::gdi::RegisterDc(std::make_unique<DeviceContext>(
        DeviceContext::Kind::Memory, nullptr, POINT{0, 0}, platform::gdi::Region()));
}

BOOL DeleteDC(HDC dc) {
    DeviceContext* context = CheckedDc(dc);
    // Window and screen DCs belong to the window manager, which releases them itself.
    if (context == nullptr || context->DcKind() != DeviceContext::Kind::Memory) {
        // Refusing a window or screen DC leaves the last error untouched here; a bad handle has
        // had it set by CheckedDc.
        return FALSE;
    }
    return platform::gdi::DestroyDc(dc) ? TRUE : FALSE;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    DeviceContext* context = CheckedDc(dc);
    GdiObject* selected = platform::gdi::LookupObject(object);
    if (context == nullptr || selected == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    // The object's own kind decides what it replaces, so callers need not say what they are
    // selecting.
    switch (selected->Kind()) {
    case ObjectKind::Pen:
        return context->SelectPen(object);
    case ObjectKind::Brush:
        return context->SelectBrush(object);
    case ObjectKind::Font:
        return context->SelectFont(object);
    case ObjectKind::Bitmap:
        return context->SelectBitmap(object);
    case ObjectKind::Region:
        // A region does not give back a previous object: the result is SelectClipRgn's region type
        // in the shape of a handle, for example SIMPLEREGION (2) as handle value 2. Its ERROR (0)
        // comes out as nullptr.
        return reinterpret_cast<HGDIOBJ>(
            static_cast<std::intptr_t>(SelectClipRgn(dc, reinterpret_cast<HRGN>(object))));
    }
    return nullptr;
}

HGDIOBJ GetCurrentObject(HDC dc, UINT type) {
    const DeviceContext* context = CheckedDc(dc);
    if (context == nullptr) {
        return nullptr;
    }
    switch (type) {
    case OBJ_PEN:
        return context->SelectedPen();
    case OBJ_BRUSH:
        return context->SelectedBrush();
    case OBJ_FONT:
        return context->SelectedFont();
    case OBJ_BITMAP:
        return context->SelectedBitmap();
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
}

int SaveDC(HDC dc) {
    DeviceContext* context = CheckedDc(dc);
    return context == nullptr ? 0 : context->Save();
}

BOOL RestoreDC(HDC dc, int savedLevel) {
    DeviceContext* context = CheckedDc(dc);
    if (context == nullptr) {
        return FALSE;
    }
    // Restore itself judges the level, and a level it refuses is reported as a bad parameter, not
    // as a bad handle.
    if (!context->Restore(savedLevel)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return TRUE;
}

int GetDeviceCaps(HDC dc, int index) {
    const DeviceContext* context = CheckedDc(dc);
    if (context == nullptr) {
        return 0;
    }
    const platform::gdi::Surface* target = context->Target();
    switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY:
        return 96;
    case BITSPIXEL:
        // PLANES is 1 in both cases, so this value alone gives the colour depth.
        return context->IsMonochrome() ? 1 : 32;
    case PLANES:
        return 1;
    case HORZRES:
        // The size is that of the surface the DC draws on, which need not be the screen; a DC
        // without a target reports 0.
        return target == nullptr ? 0 : target->Width();
    case VERTRES:
        return target == nullptr ? 0 : target->Height();
    default:
        return 0;
    }
}

BOOL SetViewportOrgEx(HDC dc, int x, int y, LPPOINT previous) {
    DeviceContext* context = CheckedDc(dc);
    if (context == nullptr) {
        return FALSE;
    }
    // The old origin has to be read out before the new one replaces it. A caller that does not
    // need it passes nullptr.
    if (previous != nullptr) {
        *previous = context->ViewportOrigin();
    }
    context->SetViewportOrigin(POINT{x, y});
    return TRUE;
}

BOOL GetViewportOrgEx(HDC dc, LPPOINT origin) {
    const DeviceContext* context = CheckedDc(dc);
    if (context == nullptr || origin == nullptr) {
        return FALSE;
    }
    *origin = context->ViewportOrigin();
    return TRUE;
}
