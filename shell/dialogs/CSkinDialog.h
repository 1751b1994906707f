// The skinned dialog of one template, soft-key bar and variant; each dialog class of the
// application derives from its instance.
#pragma once

#include "shell/dialogs/SkinDialogBase.h"

namespace shell {

template <UINT TemplateId, UINT MenuBarId, SkinVariant Variant>
class CSkinDialog : public SkinDialogBase {
protected:
    CSkinDialog() : SkinDialogBase(SkinDialogLayout{TemplateId, MenuBarId, Variant}) {}
};

} // namespace shell
