// The host's command menu; the codes are those of timing/CommandCode.h.
#pragma once

#include "runtime/InterfacePtr.h"

class IGuiMenu : public virtual IObject {
    PACELOT_INTERFACE(IGuiMenu, IObject, "07A0C80F-121C-4F06-9F78-89DB10A9E337")
public:
    // marked puts a check mark on the command. Codes the host does not know are ignored.
    virtual void SetCommandState(DWORD code, bool enabled, bool marked) = 0;
};
