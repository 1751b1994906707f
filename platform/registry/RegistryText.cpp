// The registry file's text. Sections: name checks, writing, reading.
#include "platform/registry/RegistryText.h"

#include "platform/files/Utf8.h"
#include "platform/registry/RegistryApi.h"
#include "platform/registry/RootKeys.h"

#include <cassert>
#include <cstdio>
#include <optional>
#include <vector>

namespace platform::registry {

namespace {

// Both limits count UTF-16 units, not characters or UTF-8 bytes.
constexpr std::size_t MaxKeyNameLength = 255;
constexpr std::size_t MaxValueNameLength = 16383;
constexpr std::string_view Header = "REGEDIT4";
// The same word as Header: one is written as bytes, the other compared with decoded text. If they
// differed, the store would take its own file for a damaged one.
constexpr std::u16string_view HeaderLine = u"REGEDIT4";
// Hex lists wrap before this column, as the usual export does.
constexpr std::size_t HexWrapColumn = 76;

// The format is made of lines and escapes only the quote and the backslash, so a line break or
// other control character cannot stand in a name or quoted string. Tab is refused too. The last
// test refuses text that has no UTF-8 form.
bool HasOnlyStorableCharacters(std::u16string_view text) {
    for (char16_t c : text) {
        if (c < 0x20 || c == 0x7F) {
            return false;
        }
    }
    return platform::files::ToUtf8(text).has_value();
}

// ---- Writing ----

std::string Utf8(std::u16string_view text) {
    auto utf8 = platform::files::ToUtf8(text);
    // Names must have passed HasOnlyStorableCharacters before they get here, as there is no result
    // to return for text without a UTF-8 form.
    assert(utf8 && "only storable names and strings reach the writer");
    return *utf8;
}

std::string Quoted(std::u16string_view text) {
    std::string quoted = "\"";
    // Escaping byte by byte works because every byte of a multi-byte UTF-8 character is 0x80 or
    // above and so cannot equal a quote or backslash.
    for (char c : Utf8(text)) {
        if (c == '"' || c == '\\') {
            quoted.push_back('\\');
        }
        quoted.push_back(c);
    }
    quoted.push_back('"');
    return quoted;
}

// The characters of string data that a quoted form holds exactly, or nothing.
std::optional<std::u16string> QuotableText(const std::vector<BYTE>& data) {
    if (data.size() % 2 != 0) {
        return std::nullopt;
    }
    std::u16string text;
    for (std::size_t i = 0; i < data.size(); i += 2) {
        // Low byte first: 41 00 becomes u'A'.
        text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    }
    // A stored terminator is a zero character and fails here, so "A" with its terminator is
    // written as hex(1):41,00,00,00, while the quoted form stands for a string without one. That
    // keeps the two apart when they are read back.
    if (!HasOnlyStorableCharacters(text)) {
        return std::nullopt;
    }
    return text;
}

void AppendHex(std::string& line, const char* prefix, const std::vector<BYTE>& data) {
    line += prefix;
    // Counting starts at the prefix and leaves out the value name before it. After "hex:" the
    // column is 4 and each byte with its comma adds 3, so the first break comes after 24 bytes (4
    // + 72 = 76) and later ones after 25.
    std::size_t column = line.size();
    for (std::size_t i = 0; i < data.size(); ++i) {
        char byte[4];
        std::snprintf(byte, sizeof byte, "%02x", data[i]);
        line += byte;
        column += 2;
        if (i + 1 < data.size()) {
            line += ',';
            ++column;
            if (column >= HexWrapColumn) {
                // A break is made only when another byte follows, because ParseBytes fails on a
                // continuation with no line after it.
                line += "\\\n  ";
                column = 2;
            }
        }
    }
}

// Picks the short form where it gives back the exact bytes and falls through to hex(type)
// otherwise. A REG_DWORD whose size is not 4 therefore becomes hex(4) and keeps its odd length.
std::string DataText(const Value& value) {
    std::string text;
    if (value.type == REG_SZ) {
        if (auto quotable = QuotableText(value.data)) {
            return Quoted(*quotable);
        }
    }
    if (value.type == REG_DWORD && value.data.size() == 4) {
        char number[16];
        // The data hold the low byte first and the text shows the high one first: 2a 00 00 00
        // becomes dword:0000002a.
        std::snprintf(number, sizeof number, "dword:%02x%02x%02x%02x", value.data[3], value.data[2],
                      value.data[1], value.data[0]);
        return number;
    }
    if (value.type == REG_BINARY) {
        AppendHex(text, "hex:", value.data);
        return text;
    }
    char prefix[24];
    std::snprintf(prefix, sizeof prefix, "hex(%x):", static_cast<unsigned>(value.type));
    AppendHex(text, prefix, value.data);
    return text;
}

// Writes a section even for a key without values, or an empty key would be lost. Values must come
// before the sub-keys, since a value line belongs to the last section above it.
void AppendKey(std::string& out, const Key& key, const std::u16string& path) {
    out += "\n[" + Utf8(path) + "]\n";
    for (std::size_t i = 0; i < key.ValueCount(); ++i) {
        const Value& value = key.ValueAt(i);
        out += value.name.empty() ? "@" : Quoted(value.name);
        out += "=" + DataText(value) + "\n";
    }
    for (std::size_t i = 0; i < key.SubKeyCount(); ++i) {
        const Key& subKey = key.SubKeyAt(i);
        AppendKey(out, subKey, path + u"\\" + subKey.Name());
    }
}

// ---- Reading ----

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

std::u16string_view Trimmed(std::u16string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Only the text is folded, so the prefix must be given in the form FoldName yields.
bool StartsWithFolded(std::u16string_view text, std::u16string_view prefix) {
    return text.size() >= prefix.size() && FoldName(text.substr(0, prefix.size())) == prefix;
}

// Callers pass at most 8 for maxDigits, so the shifts drop no bits. An empty text is an error, not
// zero; "2a" gives 2 * 16 + 10 = 42.
std::optional<DWORD> ParseHexNumber(std::u16string_view digits, std::size_t maxDigits) {
    if (digits.empty() || digits.size() > maxDigits) {
        return std::nullopt;
    }
    DWORD number = 0;
    for (char16_t c : digits) {
        int digit = c >= u'0' && c <= u'9'   ? c - u'0'
                    : c >= u'a' && c <= u'f' ? c - u'a' + 10
                    : c >= u'A' && c <= u'F' ? c - u'A' + 10
                                             : -1;
        if (digit < 0) {
            return std::nullopt;
        }
        number = number << 4 | static_cast<DWORD>(digit);
    }
    return number;
}

// The reverse of QuotableText: low byte first and no terminator added.
std::vector<BYTE> Utf16Bytes(std::u16string_view text) {
    std::vector<BYTE> bytes;
    bytes.reserve(text.size() * 2);
    for (char16_t c : text) {
        bytes.push_back(static_cast<BYTE>(c));
        bytes.push_back(static_cast<BYTE>(c >> 8));
    }
    return bytes;
}

std::vector<BYTE> DwordBytes(DWORD number) {
    return {static_cast<BYTE>(number), static_cast<BYTE>(number >> 8),
            static_cast<BYTE>(number >> 16), static_cast<BYTE>(number >> 24)};
}

// Builds the tree line by line and gives it up as a whole at the first line it cannot parse. The
// lines are views, so the text must outlive the parser, and Parse hands the tree away, so it can
// run only once.
class Parser {
public:
    explicit Parser(std::u16string_view text) : top_(MakeTopKey()) { SplitLines(text); }

    std::unique_ptr<Key> Parse() {
        if (lines_.empty() || Trimmed(lines_[0]) != HeaderLine) {
            return nullptr;
        }
        for (next_ = 1; next_ < lines_.size();) {
            // next_ moves on before the line is parsed, so that ParseBytes finds the continuation
            // lines there and the loop resumes after them.
            std::u16string_view line = Trimmed(lines_[next_++]);
            if (line.empty() || line.front() == u';') {
                continue;
            }
            bool parsed = line.front() == u'[' ? ParseSection(line) : ParseValue(line);
            if (!parsed) {
                return nullptr;
            }
        }
        return std::move(top_);
    }

private:
    void SplitLines(std::u16string_view text) {
        while (!text.empty()) {
            std::size_t end = text.find(u'\n');
            // Without a further line break, end is npos and the view takes the rest, so the last
            // line needs no break.
            std::u16string_view line = text.substr(0, end);
            if (!line.empty() && line.back() == u'\r') {
                line.remove_suffix(1);
            }
            lines_.push_back(line);
            text.remove_prefix(end == std::u16string_view::npos ? text.size() : end + 1);
        }
    }

    bool ParseSection(std::u16string_view line) {
        if (line.back() != u']') {
            return false;
        }
        // The line starts with '[' and ends with ']', so it has at least two characters here. "[]"
        // leaves an empty part, which the name check refuses.
        std::u16string_view path = line.substr(1, line.size() - 2);
        Key* key = top_.get();
        bool atRoot = true;
        while (true) {
            std::size_t separator = path.find(u'\\');
            std::u16string_view part = path.substr(0, separator);
            if (!IsStorableKeyName(part) || (atRoot && !IsRootName(part))) {
                return false;
            }
            // Missing parents are made on the way, so a section need not follow its parent's. The
            // writer names each parent again in its children's paths, so this relies on AddSubKey
            // returning a key that is already there.
            key = &key->AddSubKey(part);
            atRoot = false;
            if (separator == std::u16string_view::npos) {
                break;
            }
            path.remove_prefix(separator + 1);
        }
        current_ = key;
        return true;
    }

    bool ParseValue(std::u16string_view line) {
        Value value;
        if (current_ == nullptr) {
            return false;
        }
        // An unquoted @ is the default value, a quoted one a value of that name. An empty quoted
        // name also passes and means the default value.
        if (line.front() == u'@') {
            line.remove_prefix(1);
        } else if (!TakeQuoted(line, value.name) || !IsStorableValueName(value.name)) {
            return false;
        }
        line = Trimmed(line);
        if (line.empty() || line.front() != u'=') {
            return false;
        }
        line = Trimmed(line.substr(1));
        if (!ParseData(line, value)) {
            return false;
        }
        current_->SetValue(std::move(value));
        return true;
    }

    bool ParseData(std::u16string_view text, Value& value) {
        if (!text.empty() && text.front() == u'"') {
            std::u16string string;
            value.type = REG_SZ;
            // Only blanks may follow the closing quote.
            bool parsed = TakeQuoted(text, string) && Trimmed(text).empty();
            value.data = Utf16Bytes(string);
            return parsed;
        }
        if (StartsWithFolded(text, u"dword:")) {
            auto number = ParseHexNumber(text.substr(6), 8);
            value.type = REG_DWORD;
            // The zero only fills in for a failed parse, which the return value reports;
            // ParseValue then drops the value.
            value.data = DwordBytes(number.value_or(0));
            return number.has_value();
        }
        if (StartsWithFolded(text, u"hex:")) {
            value.type = REG_BINARY;
            return ParseBytes(text.substr(4), value.data);
        }
        if (StartsWithFolded(text, u"hex(")) {
            // In "hex(7):00,00" close is 5: the type is the one digit at 4 and the list starts at
            // 7. Type 0 is valid, so the return tests whether a type was found, not its value.
            std::size_t close = text.find(u"):");
            auto type = close == std::u16string_view::npos
                            ? std::nullopt
                            : ParseHexNumber(text.substr(4, close - 4), 8);
            value.type = type.value_or(0);
            return type && ParseBytes(text.substr(close + 2), value.data);
        }
        return false;
    }

    // A comma-separated byte list, continued over the following lines while a line ends
    // with '\'.
    bool ParseBytes(std::u16string_view first, std::vector<BYTE>& bytes) {
        // Continued lines are joined in a string of their own: "01,\" followed by "  02" becomes
        // "01,02".
        std::u16string list(Trimmed(first));
        while (!list.empty() && list.back() == u'\\') {
            if (next_ >= lines_.size()) {
                return false;
            }
            list.pop_back();
            list += Trimmed(lines_[next_++]);
        }
        std::u16string_view rest = list;
        // An empty list is valid and gives no bytes. A comma at the very end is accepted, but an
        // empty item between two commas is an error.
        while (!rest.empty()) {
            std::size_t comma = rest.find(u',');
            auto byte = ParseHexNumber(Trimmed(rest.substr(0, comma)), 2);
            if (!byte) {
                return false;
            }
            bytes.push_back(static_cast<BYTE>(*byte));
            rest.remove_prefix(comma == std::u16string_view::npos ? rest.size() : comma + 1);
        }
        return true;
    }

    // Takes a quoted string from the front of text, undoing \" and \\.
    static bool TakeQuoted(std::u16string_view& text, std::u16string& result) {
        if (text.empty() || text.front() != u'"') {
            return false;
        }
        for (std::size_t i = 1; i < text.size(); ++i) {
            char16_t c = text[i];
            if (c == u'"') {
                // The text moves past the closing quote only on success. The result is appended
                // to, so callers pass an empty string.
                text.remove_prefix(i + 1);
                return true;
            }
            if (c == u'\\') {
                // A backslash before anything but a quote or backslash is an error, so an
                // unescaped "C:\temp" makes the whole file fail.
                if (i + 1 >= text.size() || (text[i + 1] != u'"' && text[i + 1] != u'\\')) {
                    return false;
                }
                c = text[++i];
            }
            result.push_back(c);
        }
        return false;
    }

    std::vector<std::u16string_view> lines_;
    std::size_t next_ = 0;
    std::unique_ptr<Key> top_;
    // Points into the tree top_ owns; null until the first section, and a value line before that
    // is an error.
    Key* current_ = nullptr;
};

} // namespace

// A backslash would split the name in a section path. A ']' is allowed, because ParseSection looks
// for the closing one only at the end of the line.
bool IsStorableKeyName(std::u16string_view name) {
    return !name.empty() && name.size() <= MaxKeyNameLength &&
           name.find(u'\\') == std::u16string_view::npos && HasOnlyStorableCharacters(name);
}

// Empty is allowed, as the name of the default value, and so is a backslash, which Quoted escapes.
bool IsStorableValueName(std::u16string_view name) {
    return name.size() <= MaxValueNameLength && HasOnlyStorableCharacters(name);
}

// The top key has no section of its own: its sub-keys start the paths, and values set on it
// directly would not be written.
std::string FormatRegistryText(const Key& top) {
    std::string out(Header);
    out += "\n";
    for (std::size_t i = 0; i < top.SubKeyCount(); ++i) {
        AppendKey(out, top.SubKeyAt(i), top.SubKeyAt(i).Name());
    }
    return out;
}

std::unique_ptr<Key> ParseRegistryText(std::string_view text) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark) {
        text.remove_prefix(ByteOrderMark.size());
    }
    // Zero characters in string data are written as hex digits, so a raw zero byte has no place in
    // this text.
    if (text.find('\0') != std::string_view::npos) {
        return nullptr;
    }
    auto wide = platform::files::FromUtf8(text);
    if (!wide) {
        return nullptr;
    }
    return Parser(*wide).Parse();
}

} // namespace platform::registry
