/*
 * Runs a text script against the program, one command at a time. Begin queues a step that reads
 * lines until one is accepted; the command's own steps go into the same queue, and the next read
 * is queued behind them, so each command has run before the following line is parsed. A rejected
 * line writes an error and reading goes on. At quit or the end of input no further read is queued
 * and the program is asked to close.
 */
#include "shell/sim/Simulator.h"

#include "platform/harness/PngWriter.h"
#include "shell/ShellMessages.h"
#include "shell/sim/KeyNames.h"
#include "shell/sim/ScreenDump.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <ostream>
#include <vector>

namespace shell::sim {

namespace {

using platform::display::InputEvent;

// Carriage return counts as a blank, so lines ending in CR LF work: two spaces, dump and a
// carriage return have start 2 and end 5, which gives the 4 characters of dump.
std::string_view Trim(std::string_view text) {
    std::size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) {
        return {};
    }
    std::size_t end = text.find_last_not_of(" \t\r");
    return text.substr(start, end - start + 1);
}

// The words are views into text, in order; WithoutComment relies on this to find a word's offset
// in its line.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!(text = Trim(text)).empty()) {
        std::size_t end = text.find_first_of(" \t");
        words.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end);
    }
    return words;
}

// The whole text has to be the number: "12ms" stops at the m and fails, as do an empty text and
// one with a leading plus sign.
template <class Number> bool ParseNumber(std::string_view text, Number& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// "HH:MM:SS.mmm" as its four fields.
bool ParseTimeOfDay(std::string_view text, WORD (&fields)[4]) {
    // "07:05:09.250" is cut at each separator in turn into 7, 5, 9 and 250; the last field has no
    // separator and takes the rest.
    constexpr char separators[] = {':', ':', '.'};
    constexpr WORD limits[] = {23, 59, 59, 999};
    for (int i = 0; i < 4; ++i) {
        std::size_t end = i < 3 ? text.find(separators[i]) : text.size();
        if (end == std::string_view::npos || !ParseNumber(text.substr(0, end), fields[i]) ||
            fields[i] > limits[i]) {
            return false;
        }
        text = i < 3 ? text.substr(end + 1) : text;
    }
    return true;
}

// A comment begins with a word that begins with '#'. In a key command the word "#" alone
// names the keypad's # key when every word after it names a key too: "key 1 # 2" presses
// three keys, "key 1 # start" one.
std::string_view WithoutComment(std::string_view line) {
    std::vector<std::string_view> words = Words(line);
    bool keys = !words.empty() && words.front() == "key";
    for (std::size_t i = 0; i < words.size(); ++i) {
        // With nothing after it all_of is true, so "key #" presses the key; a longer word such as
        // "#2" begins a comment in a key command too.
        bool poundKey =
            keys && i > 0 && words[i] == "#" &&
            std::all_of(words.begin() + static_cast<std::ptrdiff_t>(i) + 1, words.end(),
                        [](std::string_view word) { return KeyOfName(word).has_value(); });
        if (words[i].front() == '#' && !poundKey) {
            return Trim(line.substr(0, static_cast<std::size_t>(words[i].data() - line.data())));
        }
    }
    return Trim(line);
}

} // namespace

// The harness and streams are held by reference and the queued steps capture this, so all of them
// must stay in place while the script runs.
Simulator::Simulator(platform::harness::Harness& harness, std::istream& input, std::ostream& output,
                     std::ostream& errors)
    : harness_(harness), script_(harness.Screen(), harness.Clock()), input_(input), output_(output),
      errors_(errors) {}

const char* Simulator::Commands() {
    return "commands, one a line (a word that begins with '#' begins a comment; in a key\n"
           "command '#' followed by key names only, or by nothing, is the key #):\n"
           "  key K...            press and release each key in turn: 0-9, * and #, left,\n"
           "                      right, up, down, enter, back (the handheld's Back),\n"
           "                      escape (the desktop's cancel), soft1, soft2, f8, f9,\n"
           "                      space, or one printable character\n"
           "  type TEXT           type the characters of TEXT, any UTF-8\n"
           "  wait MS             advance the virtual clock, firing every due timer in order\n"
           "  tap X Y             pen down and up at a screen pixel\n"
           "  clock HH:MM:SS.mmm  set the local time of day (the tick counter stays)\n"
           "  shot FILE           write the screen as a PNG file\n"
           "  dump                print one line of JSON describing the screen\n"
           "  close               close the window as the window manager would: the program\n"
           "                      ends and its session is interrupted, to be restored at the\n"
           "                      next start\n"
           "  quit                close the program as its close box would (as the end of\n"
           "                      input does); the session is interrupted too\n";
}

void Simulator::Begin() {
    script_.Step([this] { return ReadCommand(); });
}

// Reads lines until one queues steps, then queues the next read behind them.
bool Simulator::ReadCommand() {
    ReportDroppedExceptions();
    std::string line;
    while (std::getline(input_, line)) {
        // Blank and comment lines count too, so error messages match the lines of the input.
        ++lineNumber_;
        std::string_view command = WithoutComment(line);
        if (command.empty()) {
            continue;
        }
        // Handled here and not in Execute, so that it leaves the loop the same way as the end of
        // input.
        if (command == "quit") {
            break;
        }
        if (Execute(command)) {
            Begin();
            return true;
        }
    }
    Close();
    return true;
}

bool Simulator::Execute(std::string_view line) {
    std::size_t end = line.find_first_of(" \t");
    std::string_view name = line.substr(0, end);
    // Only one blank after the name is dropped: "type  ab" with two spaces types a space first.
    // The other commands trim or split what they get.
    std::string_view arguments = end == std::string_view::npos ? "" : line.substr(end + 1);
    if (name == "key") {
        return Keys(arguments);
    }
    if (name == "type") {
        return TypeText(arguments);
    }
    if (name == "wait") {
        return Wait(arguments);
    }
    if (name == "tap") {
        return Tap(arguments);
    }
    if (name == "clock") {
        return SetClock(arguments);
    }
    if (name == "shot") {
        return Shot(arguments);
    }
    if (name == "dump") {
        return Dump(arguments);
    }
    if (name == "close") {
        return CloseWindow(arguments);
    }
    return Error("unknown command \"" + std::string(name) + "\"");
}

void Simulator::ReportDroppedExceptions() {
    for (const std::string& line : harness_.TakeDebugLines()) {
        errors_ << "pacelot-sim: " << line << std::endl;
    }
}

bool Simulator::Error(const std::string& message) {
    errors_ << "pacelot-sim: line " << lineNumber_ << ": " << message << std::endl;
    return false;
}

void Simulator::Push(const InputEvent& event) {
    // The event is copied into the step because the caller's object is a temporary that is gone
    // before the step runs.
    script_.Step([this, event] {
        harness_.Screen().Push(event);
        return true;
    });
}

bool Simulator::Keys(std::string_view arguments) {
    std::vector<SimKey> keys;
    // All names are checked before anything is pushed, so a bad name late in the line presses no
    // key at all.
    for (std::string_view word : Words(arguments)) {
        std::optional<SimKey> key = KeyOfName(word);
        if (!key) {
            return Error("unknown key \"" + std::string(word) + "\"");
        }
        keys.push_back(*key);
    }
    if (keys.empty()) {
        return Error("key needs at least one key name");
    }
    for (const SimKey& key : keys) {
        Push(InputEvent{InputEvent::Kind::KeyDown, key.key, key.character, {}});
        Push(InputEvent{InputEvent::Kind::KeyUp, key.key, 0, {}});
    }
    return true;
}

bool Simulator::TypeText(std::string_view arguments) {
    std::u16string text = platform::kernel::FromUtf8(arguments);
    if (text.empty()) {
        return Error("type needs a text");
    }
    script_.Type(text);
    return true;
}

bool Simulator::Wait(std::string_view arguments) {
    ULONGLONG ms = 0;
    if (!ParseNumber(Trim(arguments), ms)) {
        return Error("wait needs a number of milliseconds");
    }
    script_.Advance(ms);
    return true;
}

bool Simulator::Tap(std::string_view arguments) {
    std::vector<std::string_view> words = Words(arguments);
    int x = 0;
    int y = 0;
    if (words.size() != 2 || !ParseNumber(words[0], x) || !ParseNumber(words[1], y)) {
        return Error("tap needs two pixel coordinates");
    }
    script_.Tap(x, y);
    return true;
}

bool Simulator::SetClock(std::string_view arguments) {
    WORD fields[4] = {};
    if (!ParseTimeOfDay(Trim(arguments), fields)) {
        return Error("clock needs a time of day HH:MM:SS.mmm");
    }
    // The clock is read when the step runs, so the date is the one then current; only the four
    // time fields are replaced.
    script_.Call([this, fields] {
        SYSTEMTIME time = harness_.Clock().LocalTime();
        time.wHour = fields[0];
        time.wMinute = fields[1];
        time.wSecond = fields[2];
        time.wMilliseconds = fields[3];
        harness_.Clock().SetLocalTime(time);
    });
    return true;
}

bool Simulator::Shot(std::string_view arguments) {
    std::string path(Trim(arguments));
    if (path.empty()) {
        return Error("shot needs a file name");
    }
    // The path is a copy because arguments points into the line ReadCommand has read, which is
    // gone by then. The next read waits behind this step, so a failure here still reports this
    // command's line number.
    script_.Call([this, path] {
        if (!platform::harness::WritePng(harness_.Screen().Pixels(), path)) {
            Error("cannot write \"" + path + "\"");
        }
    });
    return true;
}

bool Simulator::Dump(std::string_view arguments) {
    if (!Trim(arguments).empty()) {
        return Error("dump takes no arguments");
    }
    // Describes the screen when the step runs, after the steps queued before it; endl flushes the
    // line for a reader at the other end.
    script_.Call([this] { output_ << DescribeScreen(harness_.Beeps()) << std::endl; });
    return true;
}

// The window manager's close request reaches the program as the screen's quit event.
bool Simulator::CloseWindow(std::string_view arguments) {
    if (!Trim(arguments).empty()) {
        return Error("close takes no arguments");
    }
    Push(InputEvent{InputEvent::Kind::Quit, 0, 0, {}});
    return true;
}

// Closes the frame as its window's close box would; with a modal window open over it the
// program is asked to quit instead, which ends the modal loop first.
void Simulator::Close() {
    HWND frame = FindWindowW(kInstanceName, nullptr);
    if (frame != nullptr && IsWindowEnabled(frame)) {
        // Posted, not sent, so the frame handles it from its message loop after this step has
        // returned.
        PostMessageW(frame, WM_CLOSE, 0, 0);
    } else {
        PostQuitMessage(0);
    }
}

} // namespace shell::sim
