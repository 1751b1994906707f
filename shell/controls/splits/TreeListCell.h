// The cells of the splits list: the request record callers fill to set or read one cell,
// and the cell the list keeps for every node and column.
#pragma once

#include "platform/Windows.h"

#include <string>

// Which fields of a cell or request are valid.
#define TLCF_TEXT 0x01
#define TLCF_IMAGE 0x02
#define TLCF_DATA 0x04
#define TLCF_STYLE 0x08
#define TLCF_FORMAT 0x10
#define TLCF_COLOR 0x20

// Font style bits of a cell.
#define TLCS_BOLD 0x1
#define TLCS_ITALIC 0x2
#define TLCS_UNDERLINE 0x4
#define TLCS_STRIKEOUT 0x8

namespace shell {

// A set or get request for the cell of one node in one column.
struct TreeListCell {
    DWORD mask = 0;
    DWORD style = 0;
    DWORD styleMask = 0; // set: which style bits change
    DWORD format = 0;    // DrawTextW bits added to the cell's drawing
    LPWSTR text = nullptr;
    DWORD textCapacity = 0; // get: the buffer's size in characters
    DWORD image = 0;        // index in the tree's normal image list
    COLORREF colour = 0;
    DWORD data = 0;
    int column = 0;
};

// What the list keeps for one node and column.
struct CellData {
    DWORD mask = 0;
    DWORD style = 0;
    DWORD format = 0;
    std::u16string text;
    DWORD image = 0;
    COLORREF colour = 0;
    DWORD data = 0;
};

} // namespace shell
