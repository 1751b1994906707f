/*
 * Walks a borrowed span of bytes with one offset and a failure flag that, once set, stays set. The
 * readers consume bytes through Take, which moves the offset first, so they then look back at the
 * bytes just passed. A failure parks the offset at the end of the bytes, which is why a caller can
 * read a whole structure before testing for success.
 */
#include "platform/module/ByteReader.h"

namespace platform::module {

ByteReader::ByteReader(std::span<const BYTE> bytes, std::size_t offset)
    : bytes_(bytes), offset_(offset), ok_(offset <= bytes.size()) {
    if (!ok_) {
        offset_ = bytes_.size();
    }
}

bool ByteReader::Take(std::size_t count) {
    // The offset never exceeds the size, so this subtraction cannot wrap, while offset_ + count
    // could for a huge count.
    if (!ok_ || count > bytes_.size() - offset_) {
        ok_ = false;
        offset_ = bytes_.size();
        return false;
    }
    offset_ += count;
    return true;
}

BYTE ByteReader::ReadByte() {
    return Take(1) ? bytes_[offset_ - 1] : 0;
}

WORD ByteReader::ReadWord() {
    if (!Take(2)) {
        return 0;
    }
    return static_cast<WORD>(bytes_[offset_ - 2] | (bytes_[offset_ - 1] << 8));
}

DWORD ByteReader::ReadDword() {
    // Two statements fix the order, since the operands of one expression may be evaluated in
    // either order. Bytes 78 56 34 12 give 0x12345678.
    DWORD low = ReadWord();
    DWORD high = ReadWord();
    return low | (high << 16);
}

std::u16string ByteReader::ReadString() {
    std::u16string text;
    while (ok_) {
        WORD unit = ReadWord();
        if (unit == 0) {
            break;
        }
        text.push_back(static_cast<char16_t>(unit));
    }
    // Text that ran out of bytes before its terminator is dropped, not returned in part.
    return ok_ ? text : std::u16string();
}

std::u16string ByteReader::ReadCountedString(std::size_t count) {
    // Halving what remains avoids the overflow of count * 2. The Take below asks for one byte too
    // many on purpose, to record the failure.
    if (count > Remaining() / 2) {
        Take(Remaining() + 1);
        return {};
    }
    std::u16string text;
    text.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        text.push_back(static_cast<char16_t>(ReadWord()));
    }
    return text;
}

std::span<const BYTE> ByteReader::ReadBytes(std::size_t count) {
    std::size_t start = offset_;
    return Take(count) ? bytes_.subspan(start, count) : std::span<const BYTE>();
}

void ByteReader::Skip(std::size_t count) {
    Take(count);
}

void ByteReader::AlignTo(std::size_t alignment) {
    // Offset 6 with alignment 4 moves on by 2, to 8. At the very end nothing is skipped, so
    // missing padding after the last item is no failure. The alignment must not be 0.
    std::size_t misalignment = offset_ % alignment;
    if (misalignment != 0 && offset_ != bytes_.size()) {
        Take(alignment - misalignment);
    }
}

void ByteReader::Seek(std::size_t offset) {
    if (!ok_ || offset > bytes_.size()) {
        ok_ = false;
        offset_ = bytes_.size();
        return;
    }
    offset_ = offset;
}

} // namespace platform::module
