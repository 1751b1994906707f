#include "resources/ProcessResourceModule.h"

#include "platform/module/Module.h"

namespace {

// Null until first asked for or set: the executable's handle is only known once the module
// layer has registered the process image.
HINSTANCE processResourceModule = nullptr;

} // namespace

HINSTANCE ProcessResourceModule::Get() {
    if (processResourceModule == nullptr) {
        processResourceModule = GetModuleHandleW(nullptr);
    }
    return processResourceModule;
}

void ProcessResourceModule::Set(HINSTANCE module) {
    processResourceModule = module;
}
