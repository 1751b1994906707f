/*
 * Registers the standard control classes by calling the registration function of each control in
 * turn.
 */
#include "platform/controls/ControlClasses.h"
#include "platform/controls/Controls.h"

namespace platform::controls {

void RegisterStandardControls() {
    RegisterStatic();
    RegisterEdit();
    RegisterButton();
    RegisterListBox();
    RegisterUpDown();
}

} // namespace platform::controls
