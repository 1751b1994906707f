// What the registry file could not do, so that the application can tell its user: the
// handheld's registry never fails this way, so no Reg* function reports it.
#pragma once

#include "platform/WinTypes.h"
#include "platform/kernel/LastError.h"

#include <string>

namespace platform::registry {

struct StoreState {
    std::u16string path;                  // the settings file; empty when there is none
    DWORD readError = ERROR_SUCCESS;      // why the file that is there cannot be read
    DWORD failedWrites = 0;               // changes not stored since the process started
    DWORD lastWriteError = ERROR_SUCCESS; // why the last of them was not stored
};

// The state as the last registry call left it.
StoreState CurrentStoreState();

// A count that grows with every problem of the store (a file that cannot be read counts one,
// each refused change one more): cheap enough to ask at every idle moment, so that the state
// is taken only when it grew.
DWORD CurrentStoreProblems();

} // namespace platform::registry
