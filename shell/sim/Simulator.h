// The simulator's commands (Simulator::Commands() lists them, as `pacelot-sim --help` shows
// them), one a line, read while the program is idle and carried out as steps of a harness
// script, so that the program handles what each step causes before the next one. Unknown
// commands and bad arguments print an error line and are skipped. The trace of each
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

    // The commands, a line each with what it does.
    static const char* Commands();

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
