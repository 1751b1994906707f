// A small writer of one line of JSON, for the simulator's screen description.
#pragma once

#include <string>
#include <string_view>

namespace shell::sim {

class Json {
public:
    Json& BeginObject();
    Json& EndObject();
    Json& BeginArray();
    Json& EndArray();
    // A member name inside an object; the value follows.
    Json& Key(std::string_view name);
    Json& Value(std::u16string_view text);
    Json& Value(std::string_view text);
    Json& Value(const char* text) { return Value(std::string_view(text)); }
    Json& Value(long long number);
    Json& Value(int number) { return Value(static_cast<long long>(number)); }
    Json& Value(bool flag);

    const std::string& Text() const { return text_; }

private:
    void Separate();
    void Quoted(std::string_view utf8);

    std::string text_;
    bool needsComma_ = false;
};

} // namespace shell::sim
