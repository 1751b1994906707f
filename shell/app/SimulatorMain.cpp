// The simulator: the real program on the headless screen and the virtual clock, driven by
// commands on standard input (shell/sim/Simulator.h).
//
//   pacelot-sim [--registry FILE] [--data FILE] [--lang XXXX] [--appdir DIR]
//               [--start YYYY-MM-DDTHH:MM:SS] [--help]
#include "platform/clock/CivilTime.h"
#include "platform/harness/Harness.h"
#include "platform/instance/IsolatedRuntimeFolder.h"
#include "platform/module/ModuleRegistration.h"
#include "shell/WinMain.h"
#include "shell/sim/Simulator.h"

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr const char* kUsage = "usage: pacelot-sim [--registry FILE] [--data FILE] [--lang XXXX] "
                               "[--appdir DIR] [--start YYYY-MM-DDTHH:MM:SS]";

// What the command line asked for. An empty string or an empty start means the option was not
// given, and the default is then chosen where the value is used; appDir alone starts with its
// default.
struct Options {
    std::string registry;
    std::string data;
    std::string language;
    std::string appDir = PACELOT_DEFAULT_APP_DIR;
    std::optional<SYSTEMTIME> start;
};

// The locale that gives a language id, for the languages the program ships.
const char* LocaleOfLanguage(std::string_view id) {
    struct Row {
        std::string_view id;
        const char* locale;
    };
    // The comparison is case-sensitive, so the one id with a letter in it is listed in both
    // spellings.
    constexpr Row rows[] = {{"0409", "en_US.UTF-8"},
                            {"040C", "fr_FR.UTF-8"},
                            {"040c", "fr_FR.UTF-8"},
                            {"0407", "de_DE.UTF-8"}};
    for (const Row& row : rows) {
        if (row.id == id) {
            return row.locale;
        }
    }
    return nullptr;
}

// "YYYY-MM-DDTHH:MM:SS" as a local date and time; nothing when a field is missing or out of
// range (a 31st of a 30-day month too).
std::optional<SYSTEMTIME> ParseStart(std::string_view text) {
    // In the shape a 0 stands for a digit and every other character for itself. Since the lengths
    // must be equal, the loop can index text by the shape's positions, and trailing characters are
    // refused.
    constexpr std::string_view shape = "0000-00-00T00:00:00";
    if (text.size() != shape.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < shape.size(); ++i) {
        bool digit = text[i] >= '0' && text[i] <= '9';
        if (shape[i] == '0' ? !digit : text[i] != shape[i]) {
            return std::nullopt;
        }
    }
    // Relies on the shape check: at and length lie inside text and hit digits only. Four digits
    // give at most 9999, which fits a WORD.
    auto field = [&](std::size_t at, std::size_t length) {
        WORD value = 0;
        for (std::size_t i = at; i < at + length; ++i) {
            value = static_cast<WORD>(value * 10 + (text[i] - '0'));
        }
        return value;
    };
    SYSTEMTIME time{};
    time.wYear = field(0, 4);
    time.wMonth = field(5, 2);
    time.wDay = field(8, 2);
    time.wHour = field(11, 2);
    time.wMinute = field(14, 2);
    time.wSecond = field(17, 2);
    // A field out of range would carry into the next one: the round trip tells.
    SYSTEMTIME normal = platform::clock::ToSystemTime(platform::clock::ToMilliseconds(time));
    // 2026-04-31 comes back from the round trip as 05-01, so its month differs and it is refused.
    // A zero month or day has its own test, which does not rely on how the conversion treats it.
    if (time.wMonth == 0 || time.wDay == 0 || normal.wYear != time.wYear ||
        normal.wMonth != time.wMonth || normal.wDay != time.wDay || normal.wHour != time.wHour ||
        normal.wMinute != time.wMinute || normal.wSecond != time.wSecond) {
        return std::nullopt;
    }
    return normal;
}

void PrintHelp() {
    std::cout << kUsage << " < SCRIPT\n"
              << "Runs Pacelot on a headless screen and a virtual clock, driven by commands on\n"
                 "standard input.\n"
                 "options:\n"
                 "  --registry FILE  the settings file (default: a new one, removed at the end)\n"
                 "  --data FILE      the sessions database (default: $PACELOT_DATA, else a new\n"
                 "                   one, removed at the end)\n"
                 "  --lang XXXX      the interface language: 0409, 040C or 0407 (default: the\n"
                 "                   locale's)\n"
                 "  --appdir DIR     the application folder with the language modules (default:\n"
                 "                   the build's)\n"
                 "  --start YYYY-MM-DDTHH:MM:SS\n"
                 "                   the local date and time the virtual clock starts at\n"
                 "                   (default: 2026-01-05T08:00:00)\n"
                 "  --help           this text\n"
              << shell::sim::Simulator::Commands();
}

// How main goes on: Run starts the program, Help prints the help and ends with 0, Refused ends
// with 2 after its message is already on standard error.
enum class Parsed { Run, Help, Refused };

Parsed Refuse(const std::string& message) {
    std::cerr << "pacelot-sim: " << message << "\n"
              << kUsage << "\n"
              << "pacelot-sim --help lists the options and commands" << std::endl;
    return Parsed::Refused;
}

// Reads the arguments left to right and stops at the first --help or error, leaving options partly
// filled. An option given twice keeps its last value.
Parsed ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view name = argv[i];
        if (name == "--help") {
            return Parsed::Help;
        }
        // Past --help each option takes a value, so a known name in last place is refused as well.
        // The value is taken as it stands: in --data --help the second word is a file name.
        if (i + 1 >= argc || (name != "--registry" && name != "--data" && name != "--lang" &&
                              name != "--appdir" && name != "--start")) {
            return Refuse("unknown option or missing value: " + std::string(name));
        }
        std::string value = argv[++i];
        if (name == "--registry") {
            options.registry = value;
        } else if (name == "--data") {
            options.data = value;
        } else if (name == "--lang") {
            options.language = value;
        } else if (name == "--start") {
            options.start = ParseStart(value);
            if (!options.start) {
                return Refuse("--start needs a local date and time YYYY-MM-DDTHH:MM:SS: " + value);
            }
        } else {
            // The test of names above leaves just --appdir for this branch.
            options.appDir = value;
        }
    }
    return Parsed::Run;
}

// --data, else $PACELOT_DATA, else a store that goes with the private runtime folder: the
// simulator never writes into the user's own sessions.
void ChooseSessionStore(const Options& options, const std::string& runtimeFolder) {
    // --data replaces a PACELOT_DATA already in the environment; without it an inherited value
    // stays in force.
    if (!options.data.empty()) {
        setenv("PACELOT_DATA", options.data.c_str(), 1);
    } else if (std::getenv("PACELOT_DATA") == nullptr) {
        setenv("PACELOT_DATA", (runtimeFolder + "/sessions.db").c_str(), 1);
    }
}

// The device's interface language follows the locale, as on a desktop.
bool ApplyLanguage(const std::string& language) {
    if (language.empty()) {
        return true;
    }
    const char* locale = LocaleOfLanguage(language);
    if (locale == nullptr) {
        std::cerr << "pacelot-sim: unknown language " << language << " (known: 0409, 040C, 0407)"
                  << std::endl;
        return false;
    }
    // LC_ALL outranks LANG and the other LC_ variables, so the choice holds whatever locale the
    // user has.
    setenv("LC_ALL", locale, 1);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    Parsed parsed = ParseOptions(argc, argv, options);
    if (parsed == Parsed::Help) {
        PrintHelp();
        return 0;
    }
    // After a refusal ApplyLanguage is not called, so a single message is printed.
    if (parsed == Parsed::Refused || !ApplyLanguage(options.language)) {
        return 2;
    }
    // Its own runtime folder: the simulator never meets a real running instance.
    platform::instance::IsolatedRuntimeFolder runtime;
    // Declared before the harness and the simulator, runtime is destroyed after them, so the files
    // placed in its folder outlast the run.
    std::string registry =
        options.registry.empty() ? runtime.Path() + "/registry.reg" : options.registry;
    setenv("PACELOT_REGISTRY", registry.c_str(), 1);
    ChooseSessionStore(options, runtime.Path());
    platform::module::OverrideExecutablePath(
        platform::kernel::FromUtf8(options.appDir + "/pacelot"));

    platform::harness::Harness harness;
    // Set before Begin and WinMain, so that the program's start already runs at the requested
    // time.
    if (options.start) {
        harness.Clock().SetLocalTime(*options.start);
    }
    shell::sim::Simulator simulator(harness, std::cin, std::cout, std::cerr);
    simulator.Begin();
    int exitCode = WinMain(GetModuleHandleW(nullptr), nullptr, nullptr, SW_SHOWNORMAL);
    // WinMain leaves the mutex and the listener open in globals that outlive main's locals; they
    // are let go here while the runtime folder still exists.
    shell::EndInstance();
    simulator.ReportDroppedExceptions();
    return exitCode;
}
