// The simulator's command reader with the whole program behind it, on the headless screen
// and the virtual clock: each input is the script of one session, run from a fresh start
// (no settings file, no recorded sessions). Whatever the commands, the session ends without
// a fault, without an exception that reaches WinMain or is dropped on the way, opens nothing
// outside the application folder, and leaves nothing of the platform alive.
//
// Two things are kept from the script so that a run stays a run: a screenshot is always
// written to one file of a private folder (never where the script says), and a session
// waits at most ten minutes of virtual time in all (a running stopwatch fires its display
// timer every 40 ms of it).
#include "fuzz/FuzzCheck.h"
#include "platform/harness/Harness.h"
#include "platform/harness/LiveResources.h"
#include "platform/instance/IsolatedRuntimeFolder.h"
#include "platform/kernel/Conversion.h"
#include "platform/module/ModuleRegistration.h"
#include "platform/shelllib/ShellState.h"
#include "shell/WinMain.h"
#include "shell/sim/Simulator.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace {

constexpr unsigned long long kMaxWaitedMs = 10 * 60 * 1000;
constexpr std::size_t kMaxWaitDigits = 7;

// Where every session keeps what it writes (settings, recorded sessions, screenshots), in
// a private folder: nothing of the user's own is read or touched. The application folder is
// the build's.
struct Setting {
    Setting() {
        setenv("PACELOT_REGISTRY", registry.c_str(), 1);
        setenv("PACELOT_DATA", (data + "/sessions.db").c_str(), 1);
        setenv("XDG_CONFIG_HOME", data.c_str(), 1);
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        unsetenv("LC_ALL");
        setenv("LANG", "en_US.UTF-8", 1);
        platform::module::OverrideExecutablePath(
            platform::kernel::FromUtf8(PACELOT_APP_DIR "/pacelot"));
    }

    platform::instance::IsolatedRuntimeFolder runtime;
    std::string data = runtime.Path() + "/data";
    std::string registry = data + "/registry.reg";
    std::string screenshot = runtime.Path() + "/screen.png";
};

// Adds the numbers of a line that may wait to `waited`; false past the limit.
bool CountWaits(std::string_view line, unsigned long long& waited) {
    std::size_t start = 0;
    while ((start = line.find_first_of("0123456789", start)) != std::string_view::npos) {
        std::size_t end = line.find_first_not_of("0123456789", start);
        std::string_view digits = line.substr(start, end - start);
        unsigned long long value = 0;
        if (digits.size() > kMaxWaitDigits) {
            return false;
        }
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        waited += value;
        if (waited > kMaxWaitedMs) {
            return false;
        }
        start = end == std::string_view::npos ? line.size() : end;
    }
    return true;
}

// The script as the session runs it; nothing when it waits too long.
std::optional<std::string> Confined(std::string_view input, const std::string& screenshot) {
    std::string script;
    unsigned long long waited = 0;
    while (!input.empty()) {
        std::size_t end = input.find('\n');
        std::string_view line = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        if (line.find("shot") != std::string_view::npos) {
            script += "shot " + screenshot + "\n";
            continue;
        }
        if (line.find("wait") != std::string_view::npos && !CountWaits(line, waited)) {
            return std::nullopt;
        }
        script.append(line).push_back('\n');
    }
    return script;
}

// The simulator's error stream holds its complaints about bad commands, and the trace of
// every exception the program dropped, which no script should cause.
void RequireOnlyCommandErrors(const std::string& errors) {
    std::istringstream lines(errors);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.starts_with("pacelot-sim: line ")) {
            std::fprintf(stderr, "fuzz: %s\n", line.c_str());
            Require(false, "the program drops no exception");
        }
    }
}

bool IsInside(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
           path[folder.size()] == '/' && path.find("/..") == std::string::npos;
}

} // namespace

// Fontconfig holds parts of its configuration only through offsets, which the leak checker
// cannot follow, and frees them at exit; checked in the middle of a run they read as lost.
// Nothing of ours is listed here.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Setting setting;
    auto script = Confined({reinterpret_cast<const char*>(data), size}, setting.screenshot);
    if (!script) {
        return 0;
    }
    std::filesystem::remove_all(setting.data);
    std::filesystem::create_directory(setting.data);
    const platform::harness::LiveResources resources = platform::harness::CountLiveResources();
    std::ostringstream errors;
    {
        platform::harness::Harness harness;
        std::istringstream input(*script);
        std::ostringstream output;
        shell::sim::Simulator simulator(harness, input, output, errors);
        simulator.Begin();
        WinMain(GetModuleHandleW(nullptr), nullptr, nullptr, SW_SHOWNORMAL);
        shell::EndInstance();
        simulator.ReportDroppedExceptions();
    }
    RequireOnlyCommandErrors(errors.str());
    Require(platform::harness::CountLiveResources() == resources,
            "every GDI object, device context, window and timer of a session is gone after it");
    for (const auto& box : platform::shelllib::TakeShownMessageBoxes()) {
        Require(!box.text.starts_with(u"Unhandled exception"),
                "no exception of the class library reaches WinMain");
    }
    for (const auto& request : platform::shelllib::TakeOpenRequests()) {
        Require(IsInside(request.file, PACELOT_APP_DIR),
                "the program opens only files of its application folder");
    }
    return 0;
}
