// A host of the timing engine for tests: one object implementing the six GUI interfaces, which
// writes every call it receives into one log, in order, as short lines:
//     "Start 40", "Stop", "Digits 01 0[9] 50" (pairs shown most significant first, the cursor
//     digit in brackets), "Command 02020101 E -" (enabled E, marked M, neither -),
//     "Series 1500", "Split 3000 +1500 h" (with hundredths h, without -), "Collapse",
//     "Raise 7 wake", "Text ...", "SecondText ...".
#pragma once

#include "runtime/Object.h"
#include "timing/IGuiAlarm.h"
#include "timing/IGuiButton.h"
#include "timing/IGuiCounterLabel.h"
#include "timing/IGuiMenu.h"
#include "timing/IGuiSplitList.h"
#include "timing/ITimer.h"

#include <functional>
#include <string>
#include <vector>

class RecordingHost : public Object,
                      public virtual ITimer,
                      public virtual IGuiCounterLabel,
                      public virtual IGuiButton,
                      public virtual IGuiMenu,
                      public virtual IGuiSplitList,
                      public virtual IGuiAlarm {
    PACELOT_OBJECT(RecordingHost)
public:
    void Start(LONG period) override;
    void Stop() override;
    void SetDigits(const BYTE* digits) override;
    void SetText(const String& text) override;
    void SetSecondText(const String& text) override;
    void SetCommandState(DWORD code, bool enabled, bool marked) override;
    void StartSeries(Time time) override;
    void AddSplit(Time time, Time delta, bool withHundredths) override;
    void CollapseAll() override;
    void Raise(DWORD code, const String& text) override;

    // The calls since the last Take, and an empty log from there on.
    std::vector<std::string> Take();
    // Only the calls of the given kinds since the last Take ("Digits", "Command", ...); the
    // log is emptied all the same.
    std::vector<std::string> Take(const std::vector<std::string>& kinds);

    // Runs after each Raise is logged, for tests of a host that reacts to an alarm.
    std::function<void()> onRaise;

private:
    std::vector<std::string> log_;
};

// A display-digit text in the log's form, from the six bytes least significant first.
std::string DigitsText(const BYTE* digits);
