/*
 * Reads one template field, using its first word to tell the three forms apart; a zero word leaves
 * the result empty.
 */
#include "platform/module/TemplateName.h"

#include "platform/module/ByteReader.h"

namespace platform::module {

namespace {

constexpr WORD OrdinalMarker = 0xFFFF;

} // namespace

TemplateName ReadTemplateName(ByteReader& reader) {
    TemplateName name;
    std::size_t start = reader.Offset();
    WORD first = reader.ReadWord();
    if (first == OrdinalMarker) {
        name.ordinal = reader.ReadWord();
    } else if (first != 0) {
        // That word was already the first character of the text, so it is read again.
        reader.Seek(start);
        name.text = reader.ReadString();
    }
    return name;
}

} // namespace platform::module
