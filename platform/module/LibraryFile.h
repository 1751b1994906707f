// Opening a library file as data: where a name is looked for and how its image is read.
#pragma once

#include "platform/WinTypes.h"

#include <memory>
#include <string>

namespace platform::module {

struct LoadedModule;

// The canonical Linux path (as UTF-16) of the library `fileName` names: a bare name lies in
// the executable's folder, a name with a folder is taken as it stands ('\' or '/'). Empty
// when no such file exists.
std::u16string ResolveLibraryPath(const std::u16string& fileName);

// Reads and checks the library at `path`; null with the error code in `error` when the file
// cannot be read or is not a sound resource-only library.
std::unique_ptr<LoadedModule> ReadLibraryFile(const std::u16string& path, DWORD& error);

} // namespace platform::module
