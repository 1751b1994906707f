// The session store's messages in the user's language, from the current resource module.
#pragma once

#include "system/session/StoreMessage.h"

namespace shell {

String StoreMessageText(StoreMessage message);

} // namespace shell
