/*
 * Walks a key's names by index, calling the system through the two function pointers of its
 * source. The constructor and Reset measure the longest name, and MoveNext sizes its buffer from
 * that.
 */
#include "system/RegistryNameEnum.h"

#include "platform/kernel/LastError.h"
#include "system/RegistryError.h"

#include <vector>

RegistryNameEnum::RegistryNameEnum(HKEY handle, const RegistryNameSource& source, DWORD position)
    : handle_(handle), source_(source), position_(position) {
    QueryInfo();
}

void RegistryNameEnum::QueryInfo() {
    if (source_.queryInfo(handle_, &count_, &longestName_) != ERROR_SUCCESS) {
        ThrowRegistryEnumError();
    }
}

bool RegistryNameEnum::MoveNext() {
    // The reported length leaves out the terminator: a longest name of 7 needs 8 characters. The
    // zero-filled buffer reads as an empty string if nothing is written.
    std::vector<WCHAR> buffer(static_cast<std::size_t>(longestName_) + 1);
    DWORD size = longestName_ + 1;
    LONG result = source_.enumerate(handle_, position_, buffer.data(), &size);
    current_ = String(buffer.data());
    if (result == ERROR_NO_MORE_ITEMS) {
        return false;
    }
    if (result != ERROR_SUCCESS) {
        ThrowRegistryEnumError();
    }
    // Advances only after success.
    ++position_;
    return true;
}

bool RegistryNameEnum::Next(String& name) {
    bool moved = MoveNext();
    name = current_;
    return moved;
}

String RegistryNameEnum::Current() {
    return current_;
}

void RegistryNameEnum::Reset() {
    position_ = 0;
    QueryInfo();
}
