// The program's command line: --data FILE for the store, and the options that read the store
// without opening a window or reaching the running instance (--sessions, --export, --help).
#pragma once

#include "platform/WinTypes.h"
#include "text/String.h"

#include <optional>
#include <string>
#include <vector>

namespace shell {

struct CommandLine {
    enum class Action { RunWindow, ListSessions, Export, Help, Invalid };
    Action action = Action::RunWindow;
    std::optional<std::string> dataPath;
    LONGLONG exportId = 0;  // 0: the newest session
    std::string exportFile; // empty or "-": standard output
    String error;           // what is wrong, for Invalid
};

// The arguments after the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// Carries out ListSessions, Export, Help or Invalid, adding what it has to say to out and err
// in the user's language; the exit code (0 done, 1 failed, 2 wrong usage).
int RunStoreCommand(const CommandLine& line, std::string& out, std::string& err);

// For the program's main, before anything else: carries out a command of the line on standard
// output and error, in the user's language, and gives its exit code; nothing when the window is
// to run, with the store's --data path then kept for SessionStore::DefaultPath.
std::optional<int> RunCommandLine(int argc, char** argv);

} // namespace shell
