// The settings file reader on any bytes a disk could hold: it refuses the text or reads a
// tree; that tree, written out, reads back as the same tree, and writing it again gives the
// same text.
#include "fuzz/FuzzCheck.h"
#include "platform/registry/RegistryText.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using platform::registry::Key;
using platform::registry::Value;

bool SameValue(const Value& a, const Value& b) {
    return a.name == b.name && a.type == b.type && a.data == b.data;
}

bool SameKey(const Key& a, const Key& b) {
    if (a.Name() != b.Name() || a.ValueCount() != b.ValueCount() ||
        a.SubKeyCount() != b.SubKeyCount()) {
        return false;
    }
    for (std::size_t i = 0; i < a.ValueCount(); ++i) {
        if (!SameValue(a.ValueAt(i), b.ValueAt(i))) {
            return false;
        }
    }
    for (std::size_t i = 0; i < a.SubKeyCount(); ++i) {
        if (!SameKey(a.SubKeyAt(i), b.SubKeyAt(i))) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto read = platform::registry::ParseRegistryText(text);
    if (!read) {
        return 0;
    }
    std::string written = platform::registry::FormatRegistryText(*read);
    auto reread = platform::registry::ParseRegistryText(written);
    Require(reread != nullptr, "the reader reads what the writer wrote");
    Require(SameKey(*read, *reread), "written and read again, the tree is the same");
    Require(platform::registry::FormatRegistryText(*reread) == written,
            "the same tree is written as the same text");
    return 0;
}
