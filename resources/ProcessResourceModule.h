// The process resource module: the module from which the shell loads dialog templates. It
// starts as the executable; a resource manager that chose a language module sets it to that
// module for as long as the manager lives.
#pragma once

#include "platform/WinTypes.h"

class ProcessResourceModule {
public:
    static HINSTANCE Get();
    static void Set(HINSTANCE module);

    ProcessResourceModule() = delete;
};
