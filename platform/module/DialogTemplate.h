// Dialog templates as the resource compiler stores them (the extended DIALOGEX form and the
// older DIALOG form), read into plain structures for the dialog manager. Coordinates and
// sizes are in dialog units.
#pragma once

#include "platform/module/TemplateName.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform::module {

struct DialogFont {
    WORD pointSize = 0;
    WORD weight = 0; // 0 in the older form, which has no weight
    BYTE italic = 0;
    BYTE charset = 0;
    std::u16string typeface;
};

// The styles and the placement that a dialog and each of its controls have.
struct DialogFrame {
    DWORD helpId = 0; // 0 in the older form, which has none
    DWORD exStyle = 0;
    DWORD style = 0;
    SHORT x = 0;
    SHORT y = 0;
    SHORT cx = 0;
    SHORT cy = 0;
};

struct DialogItemTemplate : DialogFrame {
    DWORD id = 0;             // 16 bits in the older form
    TemplateName windowClass; // a predefined class atom (0x80 to 0x85) or a class name
    TemplateName text;        // a caption, or the number of a picture for a picture control
    std::vector<BYTE> creationData;

    // The class as a name: a predefined atom gives "BUTTON", "EDIT", "STATIC", "LISTBOX",
    // "SCROLLBAR" or "COMBOBOX"; an unknown atom gives an empty text.
    std::u16string ClassName() const;
};

struct DialogTemplate : DialogFrame {
    bool extended = false; // DIALOGEX rather than DIALOG
    TemplateName menu;
    TemplateName windowClass;
    std::u16string title;
    std::optional<DialogFont> font; // present when the style has DS_SETFONT
    std::vector<DialogItemTemplate> items;
};

// Reads a template; nothing when any length or count runs past the bytes.
std::optional<DialogTemplate> ReadDialogTemplate(std::span<const BYTE> bytes);
// Reads a template handed over as a pointer from LoadResource; nothing when the pointer lies
// in no loaded resource (its length cannot be checked) or the template is damaged.
std::optional<DialogTemplate> ReadDialogTemplate(const void* resource);
// Finds (RT_DIALOG) and reads the template `name` of `module` (null: the executable).
std::optional<DialogTemplate> LoadDialogTemplate(HMODULE module, LPCWSTR name);

} // namespace platform::module
