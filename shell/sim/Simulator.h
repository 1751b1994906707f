// The simulator's commands, one a line ('#' starts a comment), read while the program is
// idle and carried out as steps of a harness script, so that the program handles what each
// step causes before the next one:
//   key K...            press and release each key in turn (KeyNames.h)
//   type TEXT           type the characters of TEXT
//   wait MS             advance the virtual clock, firing every due timer in order
//   tap X Y             pen down and up at a screen pixel
//   clock HH:MM:SS.mmm  set the local time of day (the tick counter stays)
//   shot FILE           write the screen as a PNG file
//   dump                print one line of JSON describing the screen (ScreenDump.h)
//   close               close the window as the window manager would: the program ends and
//                       its session is interrupted, to be restored at the next start
//   quit                close the program (as the end of input does)
// Unknown commands and bad arguments print an error line and are skipped. The trace of each
// exception the program drops goes to the error stream too, before the next command.
#pragma once

#include "platform/harness/Harness.h"
#include "platform/harness/Script.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace shell::sim {

class Simulator {
public:
    Simulator(platform::harness::Harness& harness, std::istream& input, std::ostream& output,
              std::ostream& errors);

    // Adds the step that reads the next command.
    void Begin();
    // Writes the traces of the exceptions dropped since the last call to the error stream.
    void ReportDroppedExceptions();

private:
    bool ReadCommand();
    // Queues the steps of one line; false (with a message) when the line is bad.
    bool Execute(std::string_view line);
    bool Keys(std::string_view arguments);
    bool TypeText(std::string_view arguments);
    bool Wait(std::string_view arguments);
    bool Tap(std::string_view arguments);
    bool SetClock(std::string_view arguments);
    bool Shot(std::string_view arguments);
    bool Dump(std::string_view arguments);
    void Close();
    bool CloseWindow(std::string_view arguments);
    void Push(const platform::display::InputEvent& event);
    bool Error(const std::string& message);

    platform::harness::Harness& harness_;
    platform::harness::Script script_;
    std::istream& input_;
    std::ostream& output_;
    std::ostream& errors_;
    int lineNumber_ = 0;
};

} // namespace shell::sim
