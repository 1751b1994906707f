// How the process tells the module layer about its own image and the system libraries it
// provides in-process.
#pragma once

#include "platform/module/Module.h"

#include <cstddef>
#include <string>
#include <vector>

namespace platform::module {

// Makes `image` (a resource-only PE library, 2-byte aligned, alive for the rest of the
// process) the executable's own resources: GetModuleHandleW(NULL) and a null module
// handle find their resources there. A damaged image is refused (false) and leaves the
// executable without resources. The application's `res` library calls this while the
// program starts.
bool RegisterProcessImage(const void* image, std::size_t size);

// One exported routine of a system library; `ordinal` 0 means exported by name only.
struct SystemExport {
    std::u16string name;
    WORD ordinal = 0;
    FARPROC routine = nullptr;
};

// Makes LoadLibraryW of `fileName` (any folder, any case; ".dll" may be left out) give an
// in-process library with these exports, as "rpcrt4.dll" gives UuidCreate. Registering a
// name again replaces its exports.
void RegisterSystemModule(const std::u16string& fileName, std::vector<SystemExport> exports);

// Makes GetModuleFileNameW(NULL) and the search for bare library names use `path` instead of
// the real executable, so that tests can lay out an application folder of their own. An
// empty path goes back to the real executable.
void OverrideExecutablePath(const std::u16string& path);

} // namespace platform::module
