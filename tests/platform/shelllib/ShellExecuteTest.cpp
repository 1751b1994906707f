// The "open" request: recorded on the headless screen, and run as xdg-open with the file as
// its one argument, never through a shell.
#include "platform/Windows.h"
#include "platform/display/Screen.h"
#include "platform/harness/Harness.h"
#include "platform/shelllib/ShellState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using platform::shelllib::TakeOpenRequests;

// The structure keeps the caller's pointers and copies no text, so the strings must live until
// ShellExecuteExW has returned. The size 60 is the one the call accepts; the table of bad requests
// shows 40 refused.
SHELLEXECUTEINFOW Request(LPCWSTR file, LPCWSTR directory = nullptr) {
    SHELLEXECUTEINFOW info{};
    info.cbSize = 60;
    info.lpVerb = u"open";
    info.lpFile = file;
    info.lpDirectory = directory;
    // A recognisable value, which the headless test expects to find again in the recorded request.
    info.nShow = 12;
    return info;
}

TEST(ShellExecute, TheHeadlessScreenRecordsTheRequestWithALinuxPath) {
    platform::harness::Harness harness;
    // Taking the requests also removes them, so this drops whatever earlier tests left and lets
    // the count below start from zero.
    TakeOpenRequests();
    SHELLEXECUTEINFOW info = Request(u"\\opt\\app\\help_0409.htm", u"\\opt\\app");
    ASSERT_TRUE(ShellExecuteExW(&info));
    // By the convention of ShellExecute, hInstApp holds a value above 32 on success and an error
    // code otherwise.
    EXPECT_GT(reinterpret_cast<ULONG_PTR>(info.hInstApp), 32u);
    info = Request(u"-rf");
    // The verb is matched without regard to case, so "OPEN" must work like "open".
    info.lpVerb = u"OPEN";
    ASSERT_TRUE(ShellExecuteExW(&info));
    auto requests = TakeOpenRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].file, "/opt/app/help_0409.htm");
    EXPECT_EQ(requests[0].directory, "/opt/app");
    EXPECT_EQ(requests[0].show, 12);
    // With "./" in front the name still means the same file, but xdg-open cannot take it for a
    // command line option.
    EXPECT_EQ(requests[1].file, "./-rf") << "a name that reads as an option";
}

// A null file and an empty one fail differently: the first is an invalid parameter, the second a
// path that is not found. Only the fields named in a case differ from a valid request, so the
// error can be put down to them.
TEST(ShellExecute, BadRequestsFailWithAClearError) {
    platform::harness::Harness harness;
    struct Case {
        const char* what;
        DWORD size;
        LPCWSTR verb;
        LPCWSTR file;
        DWORD error;
    };
    const Case cases[] = {
        {"a wrong size", 40, u"open", u"/a.htm", ERROR_INVALID_PARAMETER},
        {"another verb", 60, u"edit", u"/a.htm", ERROR_NO_ASSOCIATION},
        {"no file", 60, u"open", nullptr, ERROR_INVALID_PARAMETER},
        {"an empty file", 60, u"open", u"", ERROR_PATH_NOT_FOUND},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SHELLEXECUTEINFOW info = Request(c.file);
        info.cbSize = c.size;
        info.lpVerb = c.verb;
        EXPECT_FALSE(ShellExecuteExW(&info));
        EXPECT_EQ(GetLastError(), c.error);
    }
    EXPECT_FALSE(ShellExecuteExW(nullptr));
    // A refused request must leave no record behind, or a later test would count it.
    EXPECT_TRUE(TakeOpenRequests().empty());
}

// A screen that is not headless, so that the request really runs.
class DesktopScreen : public platform::display::Screen {
public:
    void Present(const platform::gdi::Region&) override {}
    std::optional<platform::display::InputEvent> NextInput() override { return std::nullopt; }
    // There is no input to wait for, so the wait reports Stuck at once instead of blocking the
    // test.
    platform::display::WaitResult Wait(std::optional<ULONGLONG>) override {
        return platform::display::WaitResult::Stuck;
    }
};

// A fake xdg-open first on PATH that writes its folder and arguments, each ended by NUL,
// into a pipe the test reads.
class FakeOpener : public ::testing::Test {
protected:
    // The order matters: the folder comes first, then the pipe and the script in it, then the
    // environment that leads to them, and the screen last, so that a request can run as soon as
    // the fixture is built.
    FakeOpener() {
        folder =
            std::filesystem::temp_directory_path() / ("pacelot-open-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder / "work dir");
        pipe = (folder / "out").string();
        // Opening a FIFO for writing blocks until someone opens it for reading. The fake therefore
        // cannot finish before ReadOutput is called, which the exit code test relies on.
        mkfifo(pipe.c_str(), 0600);
        std::ofstream script(folder / "xdg-open");
        // Quoting "$@" keeps each argument whole, and NUL cannot occur inside an argument, so
        // spaces, quotes and line breaks in a name cannot blur where one ends and the next begins.
        script << "#!/bin/sh\n{ printf '%s\\0' \"$PWD\"; for a in \"$@\"; do printf '%s\\0' "
                  "\"$a\"; done; } > \"$PACELOT_FAKE_OUT\"\n";
        // Closing flushes the text to disk, so the script is complete before anything can run it.
        script.close();
        std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
        // A std::string must not be built from a null pointer, so an unset PATH is kept as an
        // empty string.
        oldPath = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
        // The folder goes in front of the old PATH, so the fake is found before any real xdg-open.
        setenv("PATH", (folder.string() + ":" + oldPath).c_str(), 1);
        setenv("PACELOT_FAKE_OUT", pipe.c_str(), 1);
        platform::display::Install(&screen);
    }
    ~FakeOpener() override {
        // The installed screen is a member of this fixture, so it has to be uninstalled before the
        // members are destroyed.
        platform::display::Install(nullptr);
        setenv("PATH", oldPath.c_str(), 1);
        unsetenv("PACELOT_FAKE_OUT");
        std::filesystem::remove_all(folder);
    }

    // What the fake wrote: its folder, then its arguments. Waits at most ten seconds.
    std::vector<std::string> ReadOutput() {
        // With O_NONBLOCK a FIFO opens for reading at once, even when no writer has opened it yet.
        // Without it, an opener that never started would hang the test here.
        int fd = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
        std::string bytes;
        pollfd ready{fd, POLLIN, 0};
        // The time limit applies to a single wait and starts afresh after every piece that is
        // read. When it runs out, the loop ends with whatever has arrived.
        while (poll(&ready, 1, 10000) > 0) {
            char buffer[256];
            ssize_t count = read(fd, buffer, sizeof(buffer));
            // A count of 0 means that the writer has closed its end and the output is complete.
            // EAGAIN only means that nothing is there yet, so the loop polls again.
            if (count <= 0 && !(count < 0 && errno == EAGAIN)) {
                break;
            }
            // After EAGAIN the count is -1, which as an unsigned size would be enormous; the lower
            // bound of 0 makes it append nothing.
            bytes.append(buffer, static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
        }
        close(fd);
        std::vector<std::string> parts;
        // For the bytes "/w", NUL, "a", NUL, the first NUL is at 2, so "/w" is taken and start
        // becomes 3; the next is at 4, so "a" is taken and start becomes 5, the size. Two NULs in
        // a row yield an empty part, so an empty argument would be seen too.
        for (std::size_t start = 0; start < bytes.size();) {
            std::size_t end = bytes.find('\0', start);
            parts.push_back(bytes.substr(start, end - start));
            start = end + 1;
        }
        return parts;
    }

    DesktopScreen screen;
    std::filesystem::path folder;
    std::string pipe;
    std::string oldPath;
};

TEST_F(FakeOpener, TheFileIsXdgOpensOneArgumentEvenWithSpacesQuotesAndSemicolons) {
    std::string name = (folder / "work dir" / "it's a \"help\"; rm -rf $HOME.htm").string();
    // The iterators widen the name byte by byte, which gives the right UTF-16 text for ASCII
    // names.
    std::u16string file(name.begin(), name.end());
    std::string dir = (folder / "work dir").string();
    std::u16string directory(dir.begin(), dir.end());
    SHELLEXECUTEINFOW info = Request(file.c_str(), directory.c_str());
    ASSERT_TRUE(ShellExecuteExW(&info));
    // The fake writes its working folder first, so dir shows that lpDirectory was applied. The
    // name must then come as one part: a shell would have split it and expanded $HOME. The file
    // itself need not exist, as the fake never opens it.
    EXPECT_EQ(ReadOutput(), (std::vector<std::string>{dir, name}));
}

TEST_F(FakeOpener, AMissingOpenerFails) {
    // PATH now holds nothing but an empty folder, so neither the fake nor a real xdg-open can be
    // found. The fixture's destructor puts the old value back.
    setenv("PATH", (folder / "work dir").c_str(), 1);
    SHELLEXECUTEINFOW info = Request(u"/a.htm");
    EXPECT_FALSE(ShellExecuteExW(&info));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

} // namespace

namespace {

// The fake blocks until its output is read, so it is known to run until then.
TEST_F(FakeOpener, AWatchedOpenerPostsItsExitCodeOnceItHasEnded) {
    SHELLEXECUTEINFOW info = Request(u"/a.htm");
    // This flag asks for the process handle in hProcess. The caller then owns it and has to close
    // it.
    info.fMask = SEE_MASK_NOCLOSEPROCESS;
    ASSERT_TRUE(ShellExecuteExW(&info));
    ASSERT_NE(info.hProcess, nullptr);
    DWORD exitCode = 0;
    // The fake is still held up by the unread pipe here, so STILL_ACTIVE is certain and not a
    // matter of timing.
    ASSERT_TRUE(GetExitCodeProcess(info.hProcess, &exitCode));
    EXPECT_EQ(exitCode, static_cast<DWORD>(STILL_ACTIVE));
    constexpr UINT kEnded = WM_APP + 7;
    // With a null window the message goes to the thread's queue, where GetMessageW finds it. The
    // watch is set before the pipe is read, while the process is known to be running.
    ASSERT_TRUE(WatchProcessExit(info.hProcess, nullptr, kEnded));
    // Reading the pipe lets the fake end. No directory was given in the request, so it ran in the
    // test's own current folder.
    EXPECT_EQ(ReadOutput(),
              (std::vector<std::string>{std::filesystem::current_path().string(), "/a.htm"}));
    // The screen has nothing to wait for; the loop waits for the watch's post instead.
    MSG msg{};
    ASSERT_EQ(GetMessageW(&msg, nullptr, 0, 0), TRUE);
    EXPECT_EQ(msg.message, kEnded);
    // The posted message carries the exit code in wParam and the process handle in lParam, so one
    // handler could tell several watched processes apart.
    EXPECT_EQ(msg.wParam, 0u);
    EXPECT_EQ(reinterpret_cast<HANDLE>(msg.lParam), info.hProcess);
    ASSERT_TRUE(GetExitCodeProcess(info.hProcess, &exitCode));
    EXPECT_EQ(exitCode, 0u);
    EXPECT_TRUE(CloseHandle(info.hProcess));
    // Once closed, the handle must be refused by both the watch and the exit code query.
    EXPECT_FALSE(WatchProcessExit(info.hProcess, nullptr, kEnded));
    EXPECT_FALSE(GetExitCodeProcess(info.hProcess, &exitCode));
}

} // namespace
