// What the overview needs of the program: the athletes in tab order, what each one's
// stopwatch shows, and the commands on them. The main frame provides it.
#pragma once

#include "platform/Windows.h"
#include "text/String.h"
#include "timing/ChronoState.h"
#include "timing/Time.h"

#include <optional>

// One athlete as the overview shows it.
struct AthleteGlance {
    String name;
    ChronoState state = ChronoState::Cleared;
    Time time;
    std::optional<Time> lastSplit; // the current run's, or the last run's, latest split
};

// The commands of an athlete's page: keys 1, 2 and 3.
enum class AthleteCommand { StartPause, StopReset, Split };

class OverviewHost {
public:
    virtual int AthleteCount() = 0;
    // index from 0 to AthleteCount() - 1.
    virtual AthleteGlance Glance(int index) = 0;
    // The athlete whose tab is shown.
    virtual int ActiveAthlete() = 0;
    // The command on that athlete's stopwatch, exactly as its page takes it.
    virtual void Command(int index, AthleteCommand command) = 0;
    virtual void StartAll() = 0;
    // Whether Start all would start or resume any stopwatch.
    virtual bool CanStartAll() = 0;
    // The run-state marks (StateMarks), or null.
    virtual HIMAGELIST StateMarkImages() = 0;

protected:
    ~OverviewHost() = default;
};
