// A bounds-checked little-endian reader over untrusted bytes. A read past the end, or any
// read after one, fails and yields zeros; the caller checks Ok() once a structure is read.
#pragma once

#include "platform/WinTypes.h"

#include <cstddef>
#include <span>
#include <string>

namespace platform::module {

class ByteReader {
public:
    explicit ByteReader(std::span<const BYTE> bytes, std::size_t offset = 0);

    WORD ReadWord();
    DWORD ReadDword();
    BYTE ReadByte();
    // A NUL-terminated UTF-16 string; the terminator is consumed, not returned.
    std::u16string ReadString();
    // A string of exactly `count` UTF-16 units.
    std::u16string ReadCountedString(std::size_t count);
    std::span<const BYTE> ReadBytes(std::size_t count);
    void Skip(std::size_t count);
    // Moves to the next multiple of `alignment` counted from the start of the bytes.
    void AlignTo(std::size_t alignment);
    void Seek(std::size_t offset);

    bool Ok() const { return ok_; }
    bool AtEnd() const { return offset_ == bytes_.size(); }
    std::size_t Offset() const { return offset_; }
    std::size_t Remaining() const { return ok_ ? bytes_.size() - offset_ : 0; }

private:
    bool Take(std::size_t count);

    std::span<const BYTE> bytes_;
    std::size_t offset_;
    bool ok_;
};

} // namespace platform::module
