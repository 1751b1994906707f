// A session as CSV for a spreadsheet: RFC 4180 (CRLF line ends, a field holding a comma, a
// quote or a line break in quotes with its quotes doubled), UTF-8, one header line, then one
// row per split: athlete, run, split, split time, delta, elapsed ms, wall-clock time. A run
// without splits gets a row of its own with the split fields empty and its start time.
#pragma once

#include "system/session/SessionRecords.h"

#include <string>

namespace csv {

// The field as CSV writes it: quoted only when it must be.
std::string Field(const std::string& utf8);
// "01:02:03.45": hours, minutes, seconds and hundredths, as a spreadsheet reads a duration;
// a negative value gets a leading '-'.
std::string Duration(LONGLONG milliseconds);
// "2026-01-05T08:00:12.345+01:00", the local time with its offset.
std::string IsoTime(const WallTime& time);

// Every page of the session (closed ones too) in the order they were opened.
std::string SessionText(const SessionRecord& session);

} // namespace csv
