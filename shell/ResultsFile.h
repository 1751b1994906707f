// The results of a session as a CSV file in the user's documents folder.
#pragma once

#include "platform/Windows.h"
#include "text/String.h"

class SessionStore;

struct ResultsFile {
    bool written = false;
    // The new file; on failure the folder it was meant for (empty when there is none).
    String path;
};

// Writes the session as "pacelot-YYYY-MM-DD-HHMM.csv" (local time) in the documents folder;
// a name already taken gets "-2", "-3" ... before ".csv", so no file is ever overwritten. A
// file that cannot be written whole is removed again.
ResultsFile WriteResultsFile(SessionStore& store, LONGLONG sessionId);
