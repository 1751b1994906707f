// The message box: full-screen, with its own soft keys.
#pragma once

#include "platform/WinTypes.h"

#define MB_OK 0x00000000L
#define MB_OKCANCEL 0x00000001L
#define MB_ICONQUESTION 0x00000020L
#define MB_TYPEMASK 0x0000000FL

#define IDOK 1
#define IDCANCEL 2

// Shows the text word-wrapped over the work area, the caption in the status bar, and the
// soft keys OK (left) and, with MB_OKCANCEL, Cancel (right). Enter answers IDOK; Back
// answers IDCANCEL, or IDOK for MB_OK. The owner is disabled until the answer. Other
// button sets fail with 0 and ERROR_INVALID_PARAMETER.
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);
