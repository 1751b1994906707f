/*
 * Builds the JSON text by appending to one string. A single flag, set after a finished item and
 * cleared after an opening bracket or a key, decides whether the next item gets a comma. Nesting
 * is not checked: callers pair each Begin with its End and each Key with one value.
 */
#include "shell/sim/Json.h"

#include "platform/kernel/Conversion.h"

#include <cstdio>

namespace shell::sim {

// Key("a"), Value(1), Key("b") give "a":1,"b": because the value leaves the flag set and a key
// clears it.
void Json::Separate() {
    if (needsComma_) {
        text_ += ',';
    }
    needsComma_ = true;
}

Json& Json::BeginObject() {
    Separate();
    text_ += '{';
    needsComma_ = false;
    return *this;
}

Json& Json::EndObject() {
    text_ += '}';
    needsComma_ = true;
    return *this;
}

Json& Json::BeginArray() {
    Separate();
    text_ += '[';
    needsComma_ = false;
    return *this;
}

Json& Json::EndArray() {
    text_ += ']';
    needsComma_ = true;
    return *this;
}

Json& Json::Key(std::string_view name) {
    Separate();
    Quoted(name);
    text_ += ':';
    needsComma_ = false;
    return *this;
}

void Json::Quoted(std::string_view utf8) {
    text_ += '"';
    for (char c : utf8) {
        switch (c) {
        case '"':
            text_ += "\\\"";
            break;
        case '\\':
            text_ += "\\\\";
            break;
        case '\n':
            text_ += "\\n";
            break;
        case '\r':
            text_ += "\\r";
            break;
        case '\t':
            text_ += "\\t";
            break;
        default:
            // The cast keeps UTF-8 bytes from 0x80 up out of this branch where char is signed and
            // they would be negative.
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof(escaped), "\\u%04x", c);
                text_ += escaped;
            } else {
                text_ += c;
            }
        }
    }
    text_ += '"';
}

Json& Json::Value(std::string_view text) {
    Separate();
    Quoted(text);
    return *this;
}

Json& Json::Value(std::u16string_view text) {
    // The converted string lives to the end of this statement, after its bytes are appended.
    return Value(std::string_view(platform::kernel::ToUtf8(text)));
}

Json& Json::Value(long long number) {
    Separate();
    text_ += std::to_string(number);
    return *this;
}

Json& Json::Value(bool flag) {
    Separate();
    text_ += flag ? "true" : "false";
    return *this;
}

} // namespace shell::sim
