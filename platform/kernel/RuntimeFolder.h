// The private per-user folder for lock files and sockets: $XDG_RUNTIME_DIR/pacelot when
// XDG_RUNTIME_DIR names an existing folder by an absolute path, else /tmp/pacelot-<uid>. It is made
// with mode 0700 and refused when it is not a real folder owned by this user with no rights for
// others.
#pragma once

#include <optional>
#include <string>

namespace platform::kernel {

// The folder's path (made if missing), or nothing when it is unsafe or cannot be made.
std::optional<std::string> PrivateRuntimeFolder();

} // namespace platform::kernel
