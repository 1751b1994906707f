/*
 * Turns a library name into a canonical path and a file at such a path into a data module. The two
 * steps are separate so that the caller can look for an already loaded module between them.
 * Reading takes the whole file into the module's own buffer and then indexes the resources inside
 * that buffer.
 */
#include "platform/module/LibraryFile.h"

#include "platform/kernel/LastError.h"
#include "platform/module/ExecutablePath.h"
#include "platform/module/LoadedModule.h"
#include "platform/module/PeImage.h"
#include "platform/module/Utf16Path.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::module {

namespace {

// Language modules are a few hundred kilobytes; anything far larger is not one.
constexpr off_t MaxLibrarySize = 64 * 1024 * 1024;

// A read may deliver fewer bytes than asked, so it repeats until `size` is reached. An interrupted
// call is retried; a file that ends early counts as a failure.
bool ReadWholeFile(int descriptor, std::size_t size, std::vector<BYTE>& bytes) {
    bytes.resize(size);
    std::size_t done = 0;
    while (done < size) {
        ssize_t count = read(descriptor, bytes.data() + done, size - done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(count);
    }
    return true;
}

} // namespace

std::u16string ResolveLibraryPath(const std::u16string& fileName) {
    std::u16string path = fileName;
    if (path.find_first_of(u"\\/") == std::u16string::npos) {
        path = ExecutableDirectory() + u"/" + path;
    }
    std::string linuxPath = ToLinuxPath(path);
    // The dot is looked for after the last slash only, so "/my.app/lang" still becomes
    // "/my.app/lang.dll".
    std::size_t nameStart = linuxPath.rfind('/') + 1;
    if (linuxPath.find('.', nameStart) == std::string::npos) {
        linuxPath += ".dll";
    }
    char canonical[PATH_MAX];
    // Resolves links and ".." and fails for a missing file. Different spellings of one file thus
    // give one string, which the module table compares exactly.
    if (realpath(linuxPath.c_str(), canonical) == nullptr) {
        return {};
    }
    return FromLinuxPath(canonical);
}

std::unique_ptr<LoadedModule> ReadLibraryFile(const std::u16string& path, DWORD& error) {
    // Without O_NONBLOCK a pipe under a module's name would hold the open until somebody
    // writes to it; what is not a regular file is refused below.
    int descriptor = open(ToLinuxPath(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        error = errno == EACCES ? ERROR_ACCESS_DENIED : ERROR_MOD_NOT_FOUND;
        return nullptr;
    }
    auto module = std::make_unique<LoadedModule>();
    struct stat status {};
    bool read =
        fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
        status.st_size <= MaxLibrarySize &&
        ReadWholeFile(descriptor, static_cast<std::size_t>(status.st_size), module->fileBytes);
    close(descriptor);
    if (!read) {
        error = ERROR_BAD_FORMAT;
        return nullptr;
    }
    // The index holds views into `fileBytes`, so that buffer must not be changed or resized from
    // here on. Returning the module moves only the pointer, and the views stay valid.
    auto resources = ReadPeResources(module->fileBytes);
    if (!resources) {
        error = ERROR_BAD_FORMAT;
        return nullptr;
    }
    module->kind = LoadedModule::Kind::DataFile;
    module->path = path;
    module->resources = std::move(*resources);
    return module;
}

} // namespace platform::module
