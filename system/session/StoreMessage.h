// The messages the session store gives the user. The store says which one and fills in its
// places; the caller supplies the text in the user's language, with %1 for the database's
// path, %2 for the other path or the cause.
#pragma once

#include "text/String.h"

#include <functional>

enum class StoreMessage {
    MovedAside,      // %1 the database, %2 where the damaged file went
    CannotMoveAside, // %1 the database, %2 the cause
    NewerVersion,    // %1 the database
    CannotOpen,      // %1 the database, %2 the cause
    CannotWrite,     // %1 the database, %2 the cause
    CannotRead,      // %1 the database, %2 the cause (only reading, as the command line does)
    CauseLocked,     // the cause: another program holds the database
    CauseFull,       // the cause: the disk is full
    CauseReadOnly,   // the cause: the database or its folder cannot be written
};

using StoreMessageTexts = std::function<String(StoreMessage)>;

// The text with %1 and %2 replaced; any other % stays as it is.
String FillMessage(const String& text, const String& first, const String& second);
