// The session store's messages in the user's language.
#pragma once

#include "system/session/StoreMessage.h"

// The text of message from the current language module, with the store's places in it.
String StoreMessageText(StoreMessage message);
