// Text between the program's UTF-16 and the database's UTF-8.
#pragma once

#include "text/String.h"

#include <string>

// A lone surrogate (which no keyboard produces) becomes U+FFFD rather than failing the write.
std::string ToUtf8(const String& text);
// Malformed UTF-8 (a file written by something else) becomes U+FFFD likewise.
String FromUtf8(const std::string& text);
