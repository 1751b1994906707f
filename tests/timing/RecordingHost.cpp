/*
 * Turns every interface call on the host into one text line appended to log_, so that a test can
 * compare a whole sequence of calls as strings. The first word of a line is its kind, and the
 * filtering Take relies on that word ending at a space or at the end of the line. Both forms of
 * Take empty the log, so each one also marks where the next stretch of calls begins.
 */
#include "tests/timing/RecordingHost.h"

#include "runtime/TypeRegistry.h"
#include "tests/support/runtime/ClassLibraryTesting.h"
#include "timing/DisplayDigits.h"

#include <algorithm>
#include <cstdio>

PACELOT_DEFINE_CLASS(RecordingHost, Object, "301375D5-6533-479F-BB5C-6906557C13F8", ITimer,
                     IGuiCounterLabel, IGuiButton, IGuiMenu, IGuiSplitList, IGuiAlarm)

std::string DigitsText(const BYTE* digits) {
    std::string text;
    // The bytes run from least to most significant, so the walk goes down from index 5. The bytes
    // 0, 5, 9 with cursorBit, 0, 1, 0 give "01 0[9] 50". The pointer must lead to at least six
    // bytes; null is handled by SetDigits.
    for (int position = 5; position >= 0; --position) {
        char digit = static_cast<char>('0' + (digits[position] & ~cursorBit));
        if ((digits[position] & cursorBit) != 0) {
            text += std::string("[") + digit + "]";
        } else {
            text += digit;
        }
        if (position == 4 || position == 2) {
            text += ' ';
        }
    }
    return text;
}

void RecordingHost::Start(LONG period) {
    log_.push_back("Start " + std::to_string(period));
}

void RecordingHost::Stop() {
    log_.push_back("Stop");
}

void RecordingHost::SetDigits(const BYTE* digits) {
    log_.push_back(digits == nullptr ? "Digits null" : "Digits " + DigitsText(digits));
}

void RecordingHost::SetText(const String& text) {
    log_.push_back("Text " + Utf8(text));
}

void RecordingHost::SetSecondText(const String& text) {
    log_.push_back("SecondText " + Utf8(text));
}

void RecordingHost::SetCommandState(DWORD code, bool enabled, bool marked) {
    // The longest line is 20 characters plus the terminator, so 32 bytes are enough.
    char line[32];
    std::snprintf(line, sizeof line, "Command %08X %c %c", code, enabled ? 'E' : '-',
                  marked ? 'M' : '-');
    log_.push_back(line);
}

void RecordingHost::StartSeries(Time time) {
    log_.push_back("Series " + std::to_string(time.GetTotalMilliseconds()));
}

void RecordingHost::AddSplit(Time time, Time delta, bool withHundredths) {
    LONGLONG change = delta.GetTotalMilliseconds();
    // to_string writes the minus itself, so only a plus is added; a zero change reads "+0".
    log_.push_back("Split " + std::to_string(time.GetTotalMilliseconds()) + " " +
                   (change >= 0 ? "+" : "") + std::to_string(change) +
                   (withHundredths ? " h" : " -"));
}

void RecordingHost::CollapseAll() {
    log_.push_back("Collapse");
}

void RecordingHost::Raise(DWORD code, const String& text) {
    log_.push_back("Raise " + std::to_string(code) + " " + Utf8(text));
    // The line is already in the log here, so whatever the callback causes is logged after its
    // Raise.
    if (onRaise) {
        onRaise();
    }
}

std::vector<std::string> RecordingHost::Take() {
    std::vector<std::string> taken;
    taken.swap(log_);
    return taken;
}

std::vector<std::string> RecordingHost::Take(const std::vector<std::string>& kinds) {
    std::vector<std::string> selected;
    for (std::string& line : Take()) {
        // For a line without a space, such as "Stop", find gives npos and substr keeps the whole
        // line.
        std::string kind = line.substr(0, line.find(' '));
        if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) {
            selected.push_back(std::move(line));
        }
    }
    return selected;
}
