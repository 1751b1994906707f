// Tells the user, once in a run each, that the settings file cannot be read and that
// settings cannot be saved. The registry only keeps count of what went wrong; the message
// loop asks when it has run dry, so that a box comes after the change that failed has shown
// on screen, and never from inside the registry call.
#pragma once

#include "platform/Windows.h"
#include "text/String.h"

class CSettingsWarnings {
public:
    // The changes refused before this point are not this run's to tell.
    CSettingsWarnings();
    CSettingsWarnings(const CSettingsWarnings&) = delete;
    CSettingsWarnings& operator=(const CSettingsWarnings&) = delete;

    // Shows a box over owner for what went wrong since the last call and was not told yet.
    void ShowNew(HWND owner);

private:
    static void Show(HWND owner, const String& text);

    DWORD knownFailures_;
    DWORD knownProblems_; // an unreadable file counts one, so it differs from the start
    bool toldUnreadable_ = false;
    bool toldUnsaved_ = false;
};
