// The simulator: the real program on the headless screen and the virtual clock, driven by
// commands on standard input (shell/sim/Simulator.h).
//
//   pacelot-sim [--registry FILE] [--lang XXXX] [--appdir DIR] [--help]
#include "platform/harness/Harness.h"
#include "platform/instance/IsolatedRuntimeFolder.h"
#include "platform/module/ModuleRegistration.h"
#include "shell/WinMain.h"
#include "shell/sim/Simulator.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

namespace {

struct Options {
    std::string registry;
    std::string language;
    std::string appDir = PACELOT_DEFAULT_APP_DIR;
};

// The locale that gives a language id, for the languages the program ships.
const char* LocaleOfLanguage(std::string_view id) {
    struct Row {
        std::string_view id;
        const char* locale;
    };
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

constexpr const char* kUsage =
    "usage: pacelot-sim [--registry FILE] [--lang XXXX] [--appdir DIR] < SCRIPT\n";

void PrintHelp() {
    std::cout << kUsage
              << "Runs Pacelot on a headless screen and a virtual clock, driven by commands on\n"
                 "standard input.\n"
                 "options:\n"
                 "  --registry FILE  the settings file (default: a new one, removed at the end)\n"
                 "  --lang XXXX      the interface language: 0409, 040C or 0407 (default: the\n"
                 "                   locale's)\n"
                 "  --appdir DIR     the application folder with the language modules (default:\n"
                 "                   the build's)\n"
                 "  --help           this text\n"
              << shell::sim::Simulator::Commands();
}

enum class Parsed { Run, Help, Refused };

Parsed ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view name = argv[i];
        if (name == "--help") {
            return Parsed::Help;
        }
        if (i + 1 >= argc || (name != "--registry" && name != "--lang" && name != "--appdir")) {
            std::cerr << "pacelot-sim: unknown option or missing value: " << name << "\n"
                      << kUsage << "pacelot-sim --help lists the options and commands" << std::endl;
            return Parsed::Refused;
        }
        std::string value = argv[++i];
        if (name == "--registry") {
            options.registry = value;
        } else if (name == "--lang") {
            options.language = value;
        } else {
            options.appDir = value;
        }
    }
    return Parsed::Run;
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
    if (parsed == Parsed::Refused || !ApplyLanguage(options.language)) {
        return 2;
    }
    // Its own runtime folder: the simulator never meets a real running instance.
    platform::instance::IsolatedRuntimeFolder runtime;
    std::string registry =
        options.registry.empty() ? runtime.Path() + "/registry.reg" : options.registry;
    setenv("PACELOT_REGISTRY", registry.c_str(), 1);
    platform::module::OverrideExecutablePath(
        platform::kernel::FromUtf8(options.appDir + "/pacelot"));

    platform::harness::Harness harness;
    shell::sim::Simulator simulator(harness, std::cin, std::cout, std::cerr);
    simulator.Begin();
    int exitCode = WinMain(GetModuleHandleW(nullptr), nullptr, nullptr, SW_SHOWNORMAL);
    shell::EndInstance();
    simulator.ReportDroppedExceptions();
    return exitCode;
}
