// The fixture of the timing tests: a virtual clock for the test's length and one recording
// host that serves as all six GUI interfaces of the timers it builds.
#pragma once

#include "platform/clock/Clock.h"
#include "tests/timing/RecordingHost.h"
#include "timing/ChronoBase.h"

#include <gtest/gtest.h>

using Lines = std::vector<std::string>;

class TimingTest : public testing::Test {
public:
    // A timer of that kind on the recording host.
    template <class Kind> InterfacePtr<Kind> Make() {
        return MakeObject<Kind>(host_.Get(), host_.Get(), host_.Get(), host_.Get(), host_.Get(),
                                host_.Get());
    }

protected:
    void Advance(ULONGLONG ms) { clock_.Clock().Advance(ms); }
    // Sets the local time of day on the test's date, leaving the tick counter alone.
    void SetTimeOfDay(WORD hour, WORD minute, WORD second, WORD milliseconds = 0) {
        SYSTEMTIME time = clock_.Clock().LocalTime();
        time.wHour = hour;
        time.wMinute = minute;
        time.wSecond = second;
        time.wMilliseconds = milliseconds;
        clock_.Clock().SetLocalTime(time);
    }
    Lines Log() { return host_->Take(); }
    Lines Log(const Lines& kinds) { return host_->Take(kinds); }

    platform::clock::ScopedVirtualClock clock_;
    InterfacePtr<RecordingHost> host_ = MakeObject<RecordingHost>();
};

// The digits a timer shows now, in the log's form.
inline std::string Shown(ChronoBase& timer) {
    return DigitsText(timer.GetDigits().data());
}
