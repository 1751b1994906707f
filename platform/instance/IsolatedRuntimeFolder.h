// A private runtime folder of this process alone, so that its mutexes and instance socket
// can never meet another running instance: the simulator runs beside a real program this
// way. While it lives, XDG_RUNTIME_DIR names a fresh temporary folder (mode 0700); it is
// removed with everything in it at the end.
#pragma once

#include <optional>
#include <string>

namespace platform::instance {

class IsolatedRuntimeFolder {
public:
    IsolatedRuntimeFolder();
    ~IsolatedRuntimeFolder();
    IsolatedRuntimeFolder(const IsolatedRuntimeFolder&) = delete;
    IsolatedRuntimeFolder& operator=(const IsolatedRuntimeFolder&) = delete;

    // The temporary folder, empty when it could not be made (nothing is isolated then).
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    std::optional<std::string> previous_;
};

} // namespace platform::instance
