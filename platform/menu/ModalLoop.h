// The loop of a modal popup or box: it handles every message until the caller is finished,
// blocking in GetMessageW between them. A WM_QUIT ends it early and is posted again, so
// that the program's own loop ends too.
#pragma once

#include <functional>

namespace platform::menu {

// Returns false when a WM_QUIT ended the loop.
bool RunModalLoop(const std::function<bool()>& finished);

} // namespace platform::menu
