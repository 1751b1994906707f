/*
 * Runs the simulator as a child process on a script file and returns the pictures its shot
 * commands wrote. Each shot is first rewritten to a path inside the given folder, and the same
 * list of paths drives the reading back, which keeps the pictures in script order. A nonzero exit
 * code or a reported dropped exception throws before the pictures are read.
 */
#include "tests/desktop/Simulator.h"

#include "tests/desktop/PngFile.h"
#include "tests/support/process/ChildProcess.h"

#include <fstream>
#include <stdexcept>

namespace desktoptest {

using testsupport::ChildProcess, testsupport::Finished, testsupport::FindOnPath,
    testsupport::Launch, testsupport::Milliseconds, testsupport::RunToEnd;

namespace {

constexpr Milliseconds kSimulatorLimit{30000};

} // namespace

std::vector<Picture> SimulatorScreens(const std::string& folder,
                                      const std::vector<std::string>& script,
                                      const std::vector<std::string>& options) {
    const std::string scriptFile = folder + "/simulator.script";
    std::vector<std::string> shots;
    {
        // The stream closes with this block, so the script is complete on disk before the
        // simulator starts.
        std::ofstream out(scriptFile);
        for (const std::string& line : script) {
            if (line.starts_with("shot ")) {
                shots.push_back(folder + "/" + line.substr(5));
                out << "shot " << shots.back() << "\n";
            } else {
                out << line << "\n";
            }
        }
    }
    Launch launch({PACELOT_SIMULATOR, "--registry", folder + "/simulator.reg"});
    launch.argv.insert(launch.argv.end(), options.begin(), options.end());
    launch.inputFile = scriptFile;
    launch.outputFile = folder + "/simulator.errors";
    Finished finished = RunToEnd(launch, kSimulatorLimit);
    if (finished.exitCode != 0) {
        throw std::runtime_error("the simulator ended with " + std::to_string(finished.exitCode));
    }
    std::ifstream errors(launch.outputFile);
    for (std::string line; std::getline(errors, line);) {
        if (line.starts_with("pacelot-sim: dropped ")) {
            // Cutting 13 characters removes "pacelot-sim: " and leaves "dropped ..." for the
            // message.
            throw std::runtime_error("the program " + line.substr(13));
        }
    }
    std::vector<Picture> screens;
    for (const std::string& shot : shots) {
        screens.push_back(ReadPng(shot));
    }
    return screens;
}

} // namespace desktoptest
