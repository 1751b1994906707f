// Reading and writing a whole file's content through an open descriptor, going on after
// interrupted calls and short transfers.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform::files {

// Exactly size bytes; nothing (errno set, EIO when the file ended sooner) otherwise.
std::optional<std::string> ReadExactly(int descriptor, std::size_t size);

// Writes all of the text; false with errno set (ENOSPC when nothing more would go) otherwise.
bool WriteAll(int descriptor, std::string_view text);

} // namespace platform::files
