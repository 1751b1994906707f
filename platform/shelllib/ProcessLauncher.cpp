#include "platform/shelllib/ProcessLauncher.h"

#include <cerrno>
#include <fcntl.h>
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

std::vector<char*> ArgumentVector(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    return argv;
}

constexpr std::size_t kMaxOutput = 64 * 1024;

// Everything the pipe gives until its writer closes it, keeping at most kMaxOutput bytes.
std::string ReadAll(int fd) {
    std::string output;
    char buffer[4096];
    for (;;) {
        ssize_t count = read(fd, buffer, sizeof(buffer));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return output;
        }
        output.append(buffer, std::min(static_cast<std::size_t>(count),
                                       kMaxOutput - std::min(kMaxOutput, output.size())));
    }
}

} // namespace

int StartProgram(const std::vector<std::string>& arguments,
                 const std::optional<std::string>& directory) {
    std::vector<char*> argv = ArgumentVector(arguments);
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

std::optional<std::string> ReadProgramOutput(const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    std::vector<char*> argv = ArgumentVector(arguments);
    SpawnActions actions;
    posix_spawn_file_actions_addopen(actions.Get(), 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(actions.Get(), pipeEnds[1], 1);
    posix_spawn_file_actions_addopen(actions.Get(), 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    int error = posix_spawnp(&child, argv[0], actions.Get(), nullptr, argv.data(), environ);
    close(pipeEnds[1]);
    std::string output = error == 0 ? ReadAll(pipeEnds[0]) : std::string();
    close(pipeEnds[0]);
    if (error != 0) {
        return std::nullopt;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return output;
}

} // namespace platform::shelllib
