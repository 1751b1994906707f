#include "platform/shelllib/ProcessLauncher.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace platform::shelllib {

namespace {

// Nobody waits for the program, so a thread of its own reaps it and no zombie is left.
void ReapWhenDone(pid_t child) {
    std::thread([child] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

class SpawnActions {
public:
    SpawnActions() { posix_spawn_file_actions_init(&actions_); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
    posix_spawn_file_actions_t* Get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

} // namespace

int StartProgram(const std::vector<std::string>& arguments,
                 const std::optional<std::string>& directory) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    SpawnActions actions;
    if (directory) {
        posix_spawn_file_actions_addchdir_np(actions.Get(), directory->c_str());
    }
    pid_t child = 0;
    int error = posix_spawnp(&child, argv[0], actions.Get(), nullptr, argv.data(), environ);
    if (error == 0) {
        ReapWhenDone(child);
    }
    return error;
}

} // namespace platform::shelllib
