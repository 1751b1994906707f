// Sections: parsing, the commands.
#include "shell/sessions/CommandLine.h"

#include "platform/files/PrivateFiles.h"
#include "res/resource.h"
#include "resources/ResourceManager.h"
#include "shell/sessions/StoreTexts.h"
#include "system/session/CsvWriter.h"
#include "system/session/SessionStore.h"
#include "system/session/TextCoding.h"

#include <cerrno>
#include <cstdio>

namespace shell {

namespace {

// ---- Parsing ----

CommandLine Invalid(UINT message, const std::string& argument) {
    CommandLine line;
    // Nothing is printed while parsing: the finished message travels in the result, and
    // RunStoreCommand writes it and returns 2.
    line.action = CommandLine::Action::Invalid;
    line.error = FillMessage(ResourceManager::GetString(message), String(), FromUtf8(argument));
    return line;
}

// A session id: "last", or a positive number of at most 18 digits.
std::optional<LONGLONG> SessionIdOf(const std::string& text) {
    if (text == "last") {
        // Zero stands for the last session throughout, which is why a typed 0 is refused below
        // instead of silently meaning "last".
        return 0;
    }
    // Eighteen digits always fit a LONGLONG, whose largest value has nineteen, so stoll cannot
    // throw. The digit test also rules out signs and spaces.
    if (text.empty() || text.size() > 18 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    LONGLONG id = std::stoll(text);
    return id > 0 ? std::optional<LONGLONG>(id) : std::nullopt;
}

bool IsOption(const std::string& text) {
    // A lone "-" is not an option, so it can follow --export as the file and send the CSV to the
    // output.
    return text.size() > 1 && text[0] == '-' && text != "-";
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Looks one argument ahead without taking it; the branches that use the value advance i
        // themselves. A following option is never taken as a value, so "--data --help" reports a
        // missing value.
        bool hasValue = i + 1 < arguments.size() && !IsOption(arguments[i + 1]);
        if (argument == "--data") {
            if (!hasValue) {
                return Invalid(IDS_CLI_MISSING_VALUE, argument);
            }
            line.dataPath = arguments[++i];
        } else if (argument == "--sessions") {
            // The last action given wins: "--sessions --help" shows the help. An invalid argument
            // ends the parse at once, whatever came before it.
            line.action = CommandLine::Action::ListSessions;
        } else if (argument == "--help" || argument == "-h") {
            line.action = CommandLine::Action::Help;
        } else if (argument == "--export") {
            line.action = CommandLine::Action::Export;
            if (hasValue) {
                // Both values are optional, and the id is tried first. "--export 12 runs.csv"
                // gives id 12 and that file; "--export runs.csv" is no id, so it becomes the file
                // and exportId keeps its default. A file named 12 needs a form such as "./12" to
                // avoid being read as an id.
                if (std::optional<LONGLONG> id = SessionIdOf(arguments[i + 1])) {
                    line.exportId = *id;
                    ++i;
                    // The id has been taken, so the look ahead is repeated for the argument after
                    // it; the old answer was about the id.
                    hasValue = i + 1 < arguments.size() && !IsOption(arguments[i + 1]);
                }
            }
            if (hasValue) {
                line.exportFile = arguments[++i];
            }
        } else if (IsOption(argument)) {
            return Invalid(IDS_CLI_UNKNOWN_OPTION, argument);
        } else {
            // A word where no value is taken, such as a second file after --export.
            return Invalid(IDS_CLI_UNEXPECTED_ARGUMENT, argument);
        }
    }
    return line;
}

// ---- The commands ----

namespace {

std::string Text(UINT id, const String& first = String(), const String& second = String()) {
    return ToUtf8(FillMessage(ResourceManager::GetString(id), first, second));
}

void WriteHelp(std::string& out) {
    for (UINT id : {IDS_CLI_USAGE, IDS_CLI_OPTION_DATA, IDS_CLI_OPTION_SESSIONS,
                    IDS_CLI_OPTION_EXPORT, IDS_CLI_OPTION_HELP}) {
        out += Text(id) + '\n';
    }
}

void WriteList(const std::vector<SessionSummary>& sessions, std::string& out) {
    std::string header = Text(IDS_CLI_LIST_HEADER);
    for (char& c : header) {
        // The header text separates its columns with '|'; tabs line it up with the rows written
        // below.
        c = c == '|' ? '\t' : c;
    }
    out += header + '\n';
    std::string notEnded = Text(IDS_CLI_NOT_ENDED);
    for (const SessionSummary& session : sessions) {
        out += std::to_string(session.sessionId) + '\t' + csv::IsoTime(session.start) + '\t' +
               (session.end ? csv::IsoTime(*session.end) : notEnded) + '\t' +
               std::to_string(session.athletes) + '\t' + std::to_string(session.runs) + '\t' +
               std::to_string(session.splits) + '\n';
    }
}

// The whole of bytes as the file at path (made or emptied first); an errno value, 0 when done.
int WriteFileWhole(const std::string& path, const std::string& bytes) {
    // Cleared so that a value left by an earlier call is not reported as this failure. Where the
    // library sets none, EIO stands in, since returning 0 would mean success.
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return errno != 0 ? errno : EIO;
    }
    bool whole = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    int error = whole ? 0 : (errno != 0 ? errno : EIO);
    // Buffered bytes may reach the disk only on closing, so a full disk can first show here. An
    // earlier write error is kept, being the first cause.
    if (std::fclose(file) != 0 && error == 0) {
        error = errno != 0 ? errno : EIO;
    }
    return error;
}

int Export(SessionStore& store, const CommandLine& line, std::string& out, std::string& err) {
    // The whole CSV first, so that a missing session leaves no empty file behind.
    std::optional<std::string> csv = store.ExportCsv(line.exportId);
    if (!csv) {
        String id = line.exportId == 0 ? String("last") : FromUtf8(std::to_string(line.exportId));
        err += Text(IDS_CLI_NO_SUCH_SESSION, FromUtf8(store.Path()), id) + '\n';
        return 1;
    }
    if (line.exportFile.empty() || line.exportFile == "-") {
        out += *csv;
        return 0;
    }
    String target = FromUtf8(line.exportFile);
    if (int error = WriteFileWhole(line.exportFile, *csv)) {
        err +=
            Text(IDS_CLI_CANNOT_WRITE_FILE, target, FromUtf8(platform::files::ErrorText(error))) +
            '\n';
        return 1;
    }
    // The confirmation goes to err, keeping out for the CSV itself.
    err += Text(IDS_CLI_WRITTEN, target) + '\n';
    return 0;
}

// The text whole on the stream, flushed; false when it could not be written.
bool WriteWhole(std::FILE* stream, const std::string& text) {
    // The flush is tried even after a short write, and its result counts because fwrite may only
    // have filled the buffer.
    bool whole = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    return std::fflush(stream) == 0 && whole;
}

} // namespace

// Appends to out and err and prints nothing itself. Returns 0 when done, 1 when the store, session
// or file fails, and 2 for an invalid command line.
int RunStoreCommand(const CommandLine& line, std::string& out, std::string& err) {
    switch (line.action) {
    case CommandLine::Action::Invalid:
        err += ToUtf8(line.error) + '\n';
        return 2;
    case CommandLine::Action::Help:
        WriteHelp(out);
        return 0;
    case CommandLine::Action::RunWindow:
        return 0;
    case CommandLine::Action::ListSessions:
    case CommandLine::Action::Export:
        break;
    }
    SessionStore store(StoreMessageText);
    // value_or evaluates its argument first, so DefaultPath is called even when --data gave a
    // path.
    OpenResult opened = store.OpenForReading(line.dataPath.value_or(SessionStore::DefaultPath()));
    // Only an unavailable store that comes with a message stops here; with an empty message the
    // command still runs.
    if (opened.kind == OpenResult::Kind::Unavailable && !opened.message.IsEmpty()) {
        err += ToUtf8(opened.message) + '\n';
        return 1;
    }
    if (line.action == CommandLine::Action::Export) {
        return Export(store, line, out, err);
    }
    std::vector<SessionSummary> sessions = store.ListSessions();
    if (sessions.empty()) {
        out += Text(IDS_CLI_NO_SESSIONS, FromUtf8(store.Path())) + '\n';
    } else {
        WriteList(sessions, out);
    }
    return 0;
}

std::optional<int> RunCommandLine(int argc, char** argv) {
    // Skips the program's name, so argc must be at least 1.
    CommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (line.action == CommandLine::Action::RunWindow) {
        if (line.dataPath) {
            SessionStore::SetCommandLinePath(*line.dataPath);
        }
        // No exit code means that no command was asked for and the window should open; a --data
        // path has been handed to SessionStore by then.
        return std::nullopt;
    }
    ResourceManager::Reload();
    std::string out;
    std::string err;
    int exitCode = RunStoreCommand(line, out, err);
    ResourceManager::ReleaseCurrent();
    // Output that did not reach its reader (a full disk, a closed pipe) is a failure.
    if (!WriteWhole(stdout, out) && exitCode == 0) {
        // Only a success is turned into a failure; a 1 or 2 from the command is kept.
        exitCode = 1;
    }
    // The result is ignored, as there is no further stream on which to report it.
    WriteWhole(stderr, err);
    return exitCode;
}

} // namespace shell
