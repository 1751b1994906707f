// A field of a dialog or menu template that holds either nothing, a 16-bit number or a text
// (a class atom or name, an item text or the number of a picture).
#pragma once

#include "platform/WinTypes.h"

#include <optional>
#include <string>

namespace platform::module {

class ByteReader;

struct TemplateName {
    std::optional<WORD> ordinal; // set when the field holds a number
    std::u16string text;         // the text otherwise; empty for none

    bool IsOrdinal() const { return ordinal.has_value(); }
    bool IsEmpty() const { return !ordinal && text.empty(); }
    bool operator==(const TemplateName& other) const = default;
};

// Reads the field: 0x0000 for none, 0xFFFF and a number, or a NUL-terminated text.
TemplateName ReadTemplateName(ByteReader& reader);

} // namespace platform::module
