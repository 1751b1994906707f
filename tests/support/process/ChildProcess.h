// A program a test starts and watches: its environment, where its output goes, and
// waiting for its output and its end within limits of real time.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace testsupport {

using Milliseconds = std::chrono::milliseconds;

struct Launch {
    explicit Launch(std::vector<std::string> arguments) : argv(std::move(arguments)) {}

    std::vector<std::string> argv; // argv[0] is looked up on the child's PATH
    // Added to (or, when the value is empty, removed from) this process's environment.
    std::map<std::string, std::string> environment;
    std::string inputFile; // standard input; /dev/null when empty
    // Standard output: captured for the Read functions, else sent with standard error to
    // outputFile (/dev/null when empty); when captured, standard error alone goes there.
    bool captureOutput = false;
    std::string outputFile;
};

class ChildProcess {
public:
    // Throws std::runtime_error when the program cannot be started.
    explicit ChildProcess(const Launch& launch);
    // A child still running is killed.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next line of captured output without its end, or nothing at its end or timeout.
    std::optional<std::string> ReadLine(Milliseconds timeout);
    // Captured output until the child closes it; what came when timeout passes.
    std::string ReadToEnd(Milliseconds timeout);

    pid_t Pid() const { return pid_; }
    // The exit code once the child has ended (-1 when a signal ended it), or nothing when it
    // still runs after timeout.
    std::optional<int> WaitForExit(Milliseconds timeout);
    bool Running() { return !WaitForExit(Milliseconds(0)); }
    void Kill();

private:
    // Reads what is there into buffered_, waiting until deadline; false at the end of the
    // output or the deadline.
    bool ReadMore(std::chrono::steady_clock::time_point deadline);

    pid_t pid_ = -1;
    int pidFd_ = -1;
    int outputFd_ = -1;
    std::string buffered_;
    std::optional<int> exitCode_;
};

struct Finished {
    int exitCode = -1; // also -1 when the limit passed and the program was killed
    std::string output;
};

// Runs a program to its end with its standard output captured; killed after timeout.
Finished RunToEnd(const Launch& launch, Milliseconds timeout);

// The program's full path on PATH (this process's), or empty.
std::string FindOnPath(const std::string& program);

} // namespace testsupport
