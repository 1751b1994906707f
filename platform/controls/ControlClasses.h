// The registration of each standard control class (RegisterStandardControls calls them all).
#pragma once

namespace platform::controls {

void RegisterStatic();
void RegisterEdit();
void RegisterButton();
void RegisterListBox();
void RegisterUpDown();

} // namespace platform::controls
