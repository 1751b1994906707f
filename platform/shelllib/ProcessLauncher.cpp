/*
 * Starts other programs with posix_spawnp, in two ways. StartProgram returns at once, sends the
 * program's output to a log and leaves the waiting to a detached thread, which reports the exit
 * code. ReadProgramOutput blocks until the program has ended and returns what it wrote to standard
 * output. Both build the argument list and the file actions the same way, and both give the child
 * this process's environment.
 */
#include "platform/shelllib/ProcessLauncher.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace platform::shelllib {

namespace {

// A normal exit with 3 gives 3; an end by signal 9 gives 128 + 9 = 137, as shells report it.
int ExitCodeOf(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Nobody else waits for the program, so a thread of its own reaps it (no zombie is left)
// and says how it ended.
void ReapWhenDone(pid_t child, std::function<void(int)> ended) {
    // The callback runs on this thread and not on the caller's, so whatever it touches must allow
    // for that.
    std::thread([child, ended = std::move(ended)] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        if (ended) {
            ended(ExitCodeOf(status));
        }
    }).detach();
}

class SpawnActions {
public:
    SpawnActions() { posix_spawn_file_actions_init(&actions_); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
    // A copy would destroy the same actions twice.
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
    posix_spawn_file_actions_t* Get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

// The log opened for appending, or /dev/null when it cannot be: output must never reach
// the program's own standard output.
int OpenLog(const std::string& log) {
    // O_CLOEXEC closes this descriptor in the child, while the copies made with dup2 stay open as
    // its output.
    int fd = log.empty() ? -1 : open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    return fd >= 0 ? fd : open("/dev/null", O_WRONLY | O_CLOEXEC);
}

// The folder and every missing one above it, private to the user.
bool MakeFolders(const std::string& path) {
    // For /a/b/c this makes /a, then /a/b, and last the whole path, when no slash is left. The
    // search starts at 1 because the leading slash would give an empty folder name. A folder that
    // exists already is no failure.
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        std::string folder = path.substr(0, slash);
        if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
        if (slash == std::string::npos) {
            return true;
        }
    }
}

// The pointers lead into the caller's strings, which must outlive the spawn call. The list needs
// at least one entry, as argv[0] names the program to start.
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
        // Past the limit, reading goes on but the bytes are dropped, so the writer does not block
        // on a full pipe. With 65000 bytes held, a read of 4096 adds only 536.
        output.append(buffer, std::min(static_cast<std::size_t>(count),
                                       kMaxOutput - std::min(kMaxOutput, output.size())));
    }
}

} // namespace

// Returns 0 or the error number of the spawn; when it fails, the ended callback is not called.
int StartProgram(const Program& program) {
    std::vector<char*> argv = ArgumentVector(program.arguments);
    SpawnActions actions;
    if (program.directory) {
        posix_spawn_file_actions_addchdir_np(actions.Get(), program.directory->c_str());
    }
    int log = OpenLog(program.log);
    if (log >= 0) {
        posix_spawn_file_actions_adddup2(actions.Get(), log, STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(actions.Get(), log, STDERR_FILENO);
    }
    pid_t child = 0;
    int error = posix_spawnp(&child, argv[0], actions.Get(), nullptr, argv.data(), environ);
    if (log >= 0) {
        close(log);
    }
    if (error == 0) {
        ReapWhenDone(child, program.ended);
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
    // The parent's copy of the writing end must go before reading, or ReadAll would never see the
    // end of the pipe.
    close(pipeEnds[1]);
    std::string output = error == 0 ? ReadAll(pipeEnds[0]) : std::string();
    close(pipeEnds[0]);
    if (error != 0) {
        return std::nullopt;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Output from a program that failed or was killed by a signal is discarded, even if some was
    // read.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return output;
}

// A relative or empty XDG_STATE_HOME is passed over in favour of HOME. The result is empty when
// neither is an absolute path or the folder cannot be made; as a log path, that makes OpenLog fall
// back to /dev/null.
std::string OpenerLogPath() {
    std::string state;
    if (const char* home = std::getenv("XDG_STATE_HOME"); home != nullptr && home[0] == '/') {
        state = home;
    } else if (const char* user = std::getenv("HOME"); user != nullptr && user[0] == '/') {
        state = std::string(user) + "/.local/state";
    } else {
        return {};
    }
    std::string folder = state + "/pacelot";
    return MakeFolders(folder) ? folder + "/open.log" : std::string();
}

} // namespace platform::shelllib
