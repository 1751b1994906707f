// The registry file's text: REGEDIT4 form, in UTF-8 rather than the ANSI code page so that
// every name and string survives. Keys are "[ROOT\Path\To\Key]" sections; values are
// "name"=... lines (@ for the default value): "text" for a string (with \" and \\ escaped),
// dword:0000001e for a double word, hex:01,02 for binary data and hex(N):... (N the type in
// hexadecimal) for any other type or size, and for strings a quoted form cannot hold
// exactly (control characters, an odd size, a terminator, a lone surrogate). Long hex lists
// go on over lines that end with '\'. Empty lines and lines starting with ';' are skipped.
#pragma once

#include "platform/registry/KeyTree.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform::registry {

// Names the file can hold: key parts of 1 to 255 characters without '\', value names of up
// to 16383 characters; neither with control characters or lone surrogates.
bool IsStorableKeyName(std::u16string_view name);
bool IsStorableValueName(std::u16string_view name);

// The text of a top key (see RootKeys.h): every key from every root, depth first.
std::string FormatRegistryText(const Key& top);

// The top key the text describes, or nullptr when the text is damaged in any way: no
// REGEDIT4 header, bytes that are not UTF-8 or are NUL, an unknown root, an empty or too
// long key part, a value before the first key, a bad escape, an unterminated string, an
// unknown data form or a malformed number.
std::unique_ptr<Key> ParseRegistryText(std::string_view text);

} // namespace platform::registry
