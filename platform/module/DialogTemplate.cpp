/*
 * Parses a dialog template in one forward pass: version probe, styles, item count, placement,
 * names, title, optional font, then the items. One ByteReader goes by reference through the
 * helpers, so the order of the calls is the layout of the bytes. The extended flag found at the
 * start picks field order and widths where the two forms differ. Single fields are not tested for
 * failure; the reader yields zeros, and the check at the end drops the whole dialog.
 */
#include "platform/module/DialogTemplate.h"

#include "platform/module/ByteReader.h"
#include "platform/module/ResourceTypes.h"
#include "platform/module/TemplateLoading.h"

namespace platform::module {

namespace {

constexpr WORD ExtendedVersion = 1;
constexpr WORD ExtendedSignature = 0xFFFF;
constexpr DWORD SetFontStyle = 0x40; // DS_SETFONT

void ReadPlacement(ByteReader& reader, DialogFrame& frame) {
    // Coordinates are stored as words and cast to signed, so 0xFFF6 becomes -10.
    frame.x = static_cast<SHORT>(reader.ReadWord());
    frame.y = static_cast<SHORT>(reader.ReadWord());
    frame.cx = static_cast<SHORT>(reader.ReadWord());
    frame.cy = static_cast<SHORT>(reader.ReadWord());
}

// The extended form puts the help id and extended style first, the older one the style.
void ReadStyles(ByteReader& reader, bool extended, DialogFrame& frame) {
    if (extended) {
        frame.helpId = reader.ReadDword();
        frame.exStyle = reader.ReadDword();
        frame.style = reader.ReadDword();
    } else {
        frame.style = reader.ReadDword();
        frame.exStyle = reader.ReadDword();
    }
}

DialogFont ReadFont(ByteReader& reader, bool extended) {
    DialogFont font;
    font.pointSize = reader.ReadWord();
    // The older form stores the typeface right after the point size, so reading these fields there
    // would eat into the name.
    if (extended) {
        font.weight = reader.ReadWord();
        font.italic = reader.ReadByte();
        font.charset = reader.ReadByte();
    }
    font.typeface = reader.ReadString();
    return font;
}

DialogItemTemplate ReadItem(ByteReader& reader, bool extended) {
    DialogItemTemplate item;
    // Items start on a 4-byte boundary counted from the template's first byte, so the reader must
    // have been started there.
    reader.AlignTo(4);
    ReadStyles(reader, extended, item);
    ReadPlacement(reader, item);
    // The older form's word is widened without sign: 0xFFFF becomes 65535, not 0xFFFFFFFF.
    item.id = extended ? reader.ReadDword() : reader.ReadWord();
    item.windowClass = ReadTemplateName(reader);
    item.text = ReadTemplateName(reader);
    // The inner read consumes the length word first, so ReadBytes starts at the data itself. The
    // span still points into the template's bytes, hence the copy into the item.
    std::span<const BYTE> extra = reader.ReadBytes(reader.ReadWord());
    item.creationData.assign(extra.begin(), extra.end());
    return item;
}

} // namespace

std::u16string DialogItemTemplate::ClassName() const {
    if (!windowClass.IsOrdinal()) {
        return windowClass.text;
    }
    static constexpr const char16_t* predefined[] = {u"BUTTON",  u"EDIT",      u"STATIC",
                                                     u"LISTBOX", u"SCROLLBAR", u"COMBOBOX"};
    WORD atom = *windowClass.ordinal;
    // The table follows the atoms from 0x80 upwards, so 0x82 gives index 2, "STATIC".
    return atom >= 0x80 && atom <= 0x85 ? predefined[atom - 0x80] : u"";
}

std::optional<DialogTemplate> ReadDialogTemplate(std::span<const BYTE> bytes) {
    ByteReader reader(bytes);
    DialogTemplate dialog;
    WORD version = reader.ReadWord();
    // The second word is read only when the first is 1. Bytes 01 00 FF FF mark the extended form;
    // otherwise the words read belong to the older form's style, so the reader goes back to 0 to
    // read them again.
    dialog.extended = version == ExtendedVersion && reader.ReadWord() == ExtendedSignature;
    if (!dialog.extended) {
        reader.Seek(0);
    }
    ReadStyles(reader, dialog.extended, dialog);
    WORD itemCount = reader.ReadWord();
    ReadPlacement(reader, dialog);
    dialog.menu = ReadTemplateName(reader);
    dialog.windowClass = ReadTemplateName(reader);
    dialog.title = reader.ReadString();
    // Without this style no font is stored, and reading one would consume the bytes of the first
    // item.
    if (dialog.style & SetFontStyle) {
        dialog.font = ReadFont(reader, dialog.extended);
    }
    // Testing the reader on each turn stops a count of 65535 in a short template at the first
    // failed item.
    for (WORD i = 0; i < itemCount && reader.Ok(); ++i) {
        dialog.items.push_back(ReadItem(reader, dialog.extended));
    }
    if (!reader.Ok()) {
        return std::nullopt;
    }
    return dialog;
}

std::optional<DialogTemplate> ReadDialogTemplate(const void* resource) {
    return ReadTemplateAt(resource,
                          [](std::span<const BYTE> bytes) { return ReadDialogTemplate(bytes); });
}

std::optional<DialogTemplate> LoadDialogTemplate(HMODULE module, LPCWSTR name) {
    return LoadTemplate(module, name, RT_DIALOG,
                        [](std::span<const BYTE> bytes) { return ReadDialogTemplate(bytes); });
}

} // namespace platform::module
