// The status bar: the top 20 pixels of the screen, a topmost window that never takes
// activation and shows the caption of the foreground window.
#pragma once

namespace platform::window {

// Creates the status bar when it is not there yet.
void EnsureStatusBar();
// The foreground window or its caption changed.
void CaptionChanged();

} // namespace platform::window
