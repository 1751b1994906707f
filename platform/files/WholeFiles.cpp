/*
 * Both loops count the bytes done and ask for the rest until the full size is transferred from the
 * descriptor's current position.
 */
#include "platform/files/WholeFiles.h"

#include <cerrno>
#include <unistd.h>

namespace platform::files {

std::optional<std::string> ReadExactly(int descriptor, std::size_t size) {
    std::string text(size, '\0');
    std::size_t done = 0;
    // With size 10, a read of 4 is followed by one for 6 at offset 4; size 0 reads nothing.
    while (done < text.size()) {
        ssize_t count = ::read(descriptor, text.data() + done, text.size() - done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            // A file cut short while it is read cannot be read as it was.
            if (count == 0) {
                errno = EIO;
            }
            return std::nullopt;
        }
        done += static_cast<std::size_t>(count);
    }
    return text;
}

bool WriteAll(int descriptor, std::string_view text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t count = ::write(descriptor, text.data() + done, text.size() - done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            if (count == 0) {
                // A write of 0 bytes sets no errno, and ReplacePrivateFile would otherwise take a
                // stale 0 for success.
                errno = ENOSPC;
            }
            return false;
        }
        done += static_cast<std::size_t>(count);
    }
    return true;
}

} // namespace platform::files
