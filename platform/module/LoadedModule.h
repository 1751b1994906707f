// One module of the process: the executable, a library file opened as data, or a system
// library provided in-process.
#pragma once

#include "platform/module/ModuleRegistration.h"
#include "platform/module/ResourceIndex.h"

#include <string>
#include <vector>

namespace platform::module {

struct LoadedModule {
    enum class Kind { Executable, DataFile, System };

    Kind kind = Kind::DataFile;
    std::u16string path;         // the file's full path; a system library's own name
    std::vector<BYTE> fileBytes; // the image of a data file; the index points into it
    ResourceIndex resources;
    std::vector<SystemExport> exports;
    LONG references = 1;
};

} // namespace platform::module
