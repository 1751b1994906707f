/*
 * Starts a program with posix_spawn and follows it through two descriptors, a pipe for captured
 * output and a pidfd that becomes readable when the child ends. The constructor merges the
 * environment, looks the program up on the PATH the child will get, wires descriptors 0 to 2 and
 * spawns. ReadLine and ReadToEnd both draw on buffered_ through ReadMore, so what one leaves the
 * other returns. WaitForExit reaps the child and keeps its code, which Kill checks so that a
 * reaped pid is not signalled.
 */
#include "tests/support/process/ChildProcess.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testsupport {

namespace {

using Clock = std::chrono::steady_clock;

std::map<std::string, std::string> ChildEnvironment(const Launch& launch) {
    std::map<std::string, std::string> values;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        std::string text = *entry;
        // The first equals sign splits the entry, so A=b=c gives A the value b=c.
        std::size_t equals = text.find('=');
        if (equals != std::string::npos) {
            values[text.substr(0, equals)] = text.substr(equals + 1);
        }
    }
    for (const auto& [name, value] : launch.environment) {
        if (value.empty()) {
            values.erase(name);
        } else {
            values[name] = value;
        }
    }
    return values;
}

// A name with a slash is returned unchecked, so a wrong path shows only when the spawn fails.
std::string FindIn(const std::string& program, const std::string& path) {
    if (program.find('/') != std::string::npos) {
        return program;
    }
    // With "/a::/b" the entries run from 0 to 2, 3 to 3 and 4 to 6; the empty middle one is
    // skipped, and start = 7 then ends the loop.
    for (std::size_t start = 0; start <= path.size();) {
        std::size_t end = std::min(path.find(':', start), path.size());
        std::string candidate = path.substr(start, end - start) + "/" + program;
        struct stat info {};
        if (end > start && stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        start = end + 1;
    }
    return {};
}

// Clamped at zero because poll takes a negative timeout as no limit at all.
int Remaining(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<Milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::max<long long>(left, 0));
}

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

} // namespace

std::string FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    return FindIn(program, path != nullptr ? path : "");
}

ChildProcess::ChildProcess(const Launch& launch) {
    std::map<std::string, std::string> values = ChildEnvironment(launch);
    // Indexing adds an empty PATH when there is none, and the child then receives that entry too.
    std::string program = FindIn(launch.argv.at(0), values["PATH"]);
    if (program.empty()) {
        throw std::runtime_error(launch.argv[0] + " is not on PATH");
    }
    std::vector<std::string> entries;
    for (const auto& [name, value] : values) {
        entries.push_back(name + "=" + value);
    }
    // envp and argv point into the strings of entries and args, so both vectors must be complete
    // before the pointers are taken and must live until the spawn.
    std::vector<char*> envp;
    for (std::string& entry : entries) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    std::vector<std::string> args = launch.argv;
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    std::string input = launch.inputFile.empty() ? "/dev/null" : launch.inputFile;
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    int pipeFds[2] = {-1, -1};
    if (launch.captureOutput) {
        // Close-on-exec keeps the pipe's own descriptors out of started programs; the copy made on
        // descriptor 1 does not inherit the flag and stays open in the child.
        if (pipe2(pipeFds, O_CLOEXEC) != 0) {
            posix_spawn_file_actions_destroy(&actions);
            Fail("pipe");
        }
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    }
    // When capturing, descriptor 1 is the pipe and the file goes on 2 alone; otherwise the file
    // opens on 1 and is copied to 2 below.
    const int firstToFile = launch.captureOutput ? 2 : 1;
    if (launch.outputFile.empty()) {
        posix_spawn_file_actions_addopen(&actions, firstToFile, "/dev/null", O_WRONLY, 0);
    } else {
        posix_spawn_file_actions_addopen(&actions, firstToFile, launch.outputFile.c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0600);
    }
    if (!launch.captureOutput) {
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    }
    int failed = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (launch.captureOutput) {
        // The parent must give up its write end, or reading would never see the end of the output
        // after the child exits.
        close(pipeFds[1]);
        outputFd_ = pipeFds[0];
    }
    if (failed != 0) {
        // posix_spawn returns its error instead of setting errno, which is where Fail looks.
        errno = failed;
        Fail("cannot start " + program);
    }
    // Debian 12's <sys/pidfd.h> declares the call without C linkage; the system call is the same.
    pidFd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
    if (pidFd_ < 0) {
        Kill();
        Fail("pidfd_open");
    }
}

ChildProcess::~ChildProcess() {
    // Must come before the closes, since it waits on pidFd_.
    Kill();
    if (outputFd_ >= 0) {
        close(outputFd_);
    }
    if (pidFd_ >= 0) {
        close(pidFd_);
    }
}

bool ChildProcess::ReadMore(Clock::time_point deadline) {
    if (outputFd_ < 0) {
        return false;
    }
    pollfd ready{outputFd_, POLLIN, 0};
    if (poll(&ready, 1, Remaining(deadline)) <= 0) {
        return false;
    }
    char buffer[65536];
    ssize_t count = read(outputFd_, buffer, sizeof buffer);
    // At the end of the output poll reports the hang-up and read returns 0; callers get the same
    // false as for a timeout.
    if (count <= 0) {
        return false;
    }
    buffered_.append(buffer, static_cast<std::size_t>(count));
    return true;
}

std::optional<std::string> ChildProcess::ReadLine(Milliseconds timeout) {
    Clock::time_point deadline = Clock::now() + timeout;
    std::size_t end;
    // One deadline covers all the reads. From "ab\ncd" the call returns "ab" and keeps "cd"; an
    // unfinished line also stays buffered when time runs out.
    while ((end = buffered_.find('\n')) == std::string::npos) {
        if (!ReadMore(deadline)) {
            return std::nullopt;
        }
    }
    std::string line = buffered_.substr(0, end);
    buffered_.erase(0, end + 1);
    return line;
}

std::string ChildProcess::ReadToEnd(Milliseconds timeout) {
    Clock::time_point deadline = Clock::now() + timeout;
    while (ReadMore(deadline)) {
    }
    return std::exchange(buffered_, {});
}

std::optional<int> ChildProcess::WaitForExit(Milliseconds timeout) {
    // A child can be reaped only once, so later calls answer from the kept code.
    if (exitCode_) {
        return exitCode_;
    }
    pollfd ended{pidFd_, POLLIN, 0};
    if (poll(&ended, 1, static_cast<int>(timeout.count())) <= 0) {
        return std::nullopt;
    }
    int status = 0;
    // Does not hold up the caller, as the pidfd has already reported the end.
    if (waitpid(pid_, &status, 0) != pid_) {
        return std::nullopt;
    }
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return exitCode_;
}

void ChildProcess::Kill() {
    // The test on pid_ matters: kill with -1 would signal every process this user may signal.
    if (pid_ > 0 && !exitCode_) {
        kill(pid_, SIGKILL);
        WaitForExit(Milliseconds(5000));
    }
}

Finished RunToEnd(const Launch& launch, Milliseconds timeout) {
    Launch captured = launch;
    captured.captureOutput = true;
    ChildProcess child(captured);
    Finished finished;
    // The limit applies to reading and then anew to waiting, so the call can take about twice the
    // timeout. A child that is still running is killed when child goes out of scope, and the
    // output read so far is returned.
    finished.output = child.ReadToEnd(timeout);
    finished.exitCode = child.WaitForExit(timeout).value_or(-1);
    return finished;
}

} // namespace testsupport
