/*
 * Parses the part of the resource script language that the tests need. Reader joins continued
 * lines, strips comments and passes the remaining lines to Statement, which looks at the first two
 * words and either handles a single line or hands a block to Block with a handler for its lines.
 * An include runs Read again on the same result, so its macros are known to the lines after it.
 * That order matters: a macro is looked up when it is used, so its definition has to be read
 * first.
 */
#include "tests/res/ResourceScript.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace restest {

namespace {

// Also drops a carriage return, so files with CRLF line ends read alike on every platform.
std::string Trim(const std::string& s) {
    const auto begin = s.find_first_not_of(" \t\r");
    if (begin == std::string::npos) {
        return "";
    }
    return s.substr(begin, s.find_last_not_of(" \t\r") - begin + 1);
}

// Cuts a // comment that does not lie inside a string literal.
std::string StripComment(const std::string& line) {
    bool quoted = false;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        if (line[i] == '"') {
            // A doubled quote inside a literal flips the state twice, so it needs no case of its
            // own.
            quoted = !quoted;
        } else if (!quoted && line[i] == '/' && line[i + 1] == '/') {
            return line.substr(0, i);
        }
    }
    return line;
}

// Splits at commas outside string literals and parentheses.
std::vector<std::string> SplitFields(const std::string& text) {
    // For example, "a, b", F(1, 2), 3 gives three fields, because the commas in the literal and in
    // the parentheses do not split.
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    int depth = 0;
    for (char c : text) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == '(') {
            ++depth;
        } else if (!quoted && c == ')') {
            --depth;
        } else if (!quoted && depth == 0 && c == ',') {
            fields.push_back(Trim(field));
            field.clear();
            continue;
        }
        field += c;
    }
    // A comma at the end of a line adds no empty field, so lists that run over several lines can
    // be read line by line. An empty field between two commas is kept.
    if (!Trim(field).empty()) {
        fields.push_back(Trim(field));
    }
    return fields;
}

class Reader {
public:
    Reader(std::filesystem::path root) : root_(std::move(root)) {}

    void Read(const std::string& path) {
        std::ifstream file(root_ / path);
        if (!file) {
            throw std::runtime_error("cannot open " + path);
        }
        // The file's lines are collected first because a block spans several of them and is walked
        // by index.
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) {
            // A backslash at the end continues the line, as in the preprocessor.
            for (std::string next;
                 !line.empty() && line.back() == '\\' && std::getline(file, next);) {
                // The space in place of the backslash keeps the words on both sides apart. The
                // loop then tests the joined line again, so a statement can continue over several
                // lines.
                line.back() = ' ';
                line += next;
            }
            line = Trim(StripComment(line));
            if (!line.empty()) {
                lines.push_back(line);
            }
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Statement returns the last line it used, and the loop's increment moves on to the
            // next statement.
            i = Statement(lines, i, path);
        }
    }

    // Callable on an expiring reader only, since it moves the collected script out.
    ResourceScript Result() && { return std::move(script_); }

private:
    // Reads the statement that begins at line i; returns the index of its last line.
    std::size_t Statement(const std::vector<std::string>& lines, std::size_t i,
                          const std::string& path) {
        std::istringstream words(lines[i]);
        std::string first, second;
        words >> first >> second;
        if (first == "#include") {
            // The file name must be a quoted string without spaces, because it was read as a
            // single word.
            Read(String(second));
            return i;
        }
        if (first == "#define") {
            std::string value;
            std::getline(words, value);
            // The text is stored unexpanded, so a macro may name another one that is defined
            // later, as long as both are known at the point of use.
            script_.defines[second] = Trim(value);
            return i;
        }
        // Other directives are skipped and conditions are not evaluated, so the lines inside a
        // conditional are read either way.
        if (first[0] == '#' || first == "LANGUAGE") {
            return i;
        }
        if (first == "STRINGTABLE") {
            return Block(lines, i, [&](const std::string& line) {
                const auto fields = SplitFields(line);
                script_.strings[Number(fields.at(0))] = String(fields.at(1));
            });
        }
        // From here on the statement has the form "id TYPE ...". The id may be a macro; a first
        // word that is neither a macro nor a number throws.
        const long id = Number(first);
        if (second == "DIALOG") {
            // Creates the entry at once, so a dialog without controls still appears among the ids.
            auto& controls = script_.dialogs[id];
            return Block(lines, i, [&](const std::string& line) {
                if (line.rfind("CONTROL", 0) == 0) {
                    // Dropping the 7 letters of CONTROL leaves the caption as field 0 and the id
                    // as field 1: CONTROL "", 1024, ... inserts 1024.
                    controls.insert(Number(SplitFields(line.substr(7)).at(1)));
                }
            });
        }
        if (second == "MENU") {
            auto& items = script_.menuItems[id];
            return Block(lines, i, [&](const std::string& line) {
                // Separators carry no command. Items of nested popups arrive here as well, because
                // Block passes on the lines of inner blocks.
                if (line.rfind("MENUITEM", 0) == 0 && line.find("SEPARATOR") == std::string::npos) {
                    items.push_back(Number(SplitFields(line.substr(8)).at(1)));
                }
            });
        }
        if (second == "RCDATA") {
            auto& words = script_.rcdata[id];
            return Block(lines, i, [&](const std::string& line) {
                for (const std::string& field : SplitFields(line)) {
                    // Words are appended over the lines of the block, so their order is that of
                    // the script.
                    words.push_back(Number(field));
                }
            });
        }
        if (second == "BITMAP" || second == "PNG_BITMAP") {
            std::string file;
            // Takes the rest of the line instead of one word, so a file name may contain spaces.
            std::getline(words, file);
            script_.files[id] = String(Trim(file));
            script_.fileTypes[id] = second;
            return i;
        }
        throw std::runtime_error(path + ": cannot read \"" + lines[i] + "\"");
    }

    // Hands each line of the BEGIN ... END block after line i to `line` (nested blocks
    // included) and returns the index of the closing END.
    template <class LineHandler>
    std::size_t Block(const std::vector<std::string>& lines, std::size_t i, LineHandler line) {
        // Lines before the first BEGIN, such as a dialog's caption or style, have depth 0 and are
        // not handed on. An inner BEGIN raises the depth to 2, so its END does not close the
        // block.
        int depth = 0;
        for (++i; i < lines.size(); ++i) {
            if (lines[i] == "BEGIN") {
                ++depth;
            } else if (lines[i] == "END") {
                if (--depth == 0) {
                    return i;
                }
            } else if (depth > 0) {
                line(lines[i]);
            }
        }
        throw std::runtime_error("block without END");
    }

    std::string Expand(const std::string& token) const {
        std::string text = Trim(token);
        // Follows macros that name other macros. The limit of 16 steps ends the loop when
        // definitions refer to each other in a circle.
        for (int guard = 0; guard < 16; ++guard) {
            auto define = script_.defines.find(text);
            if (define == script_.defines.end()) {
                break;
            }
            text = define->second;
        }
        return text;
    }

    long Number(const std::string& token) const {
        std::string text = Expand(token);
        // std::stol stops before a suffix L, and the check for leftover characters below would
        // then reject the number.
        if (!text.empty() && (text.back() == 'L' || text.back() == 'l')) {
            text.pop_back();
        }
        std::size_t used = 0;
        long value = 0;
        try {
            // Base 0 takes the base from the prefix: "0x10" gives 16, "16" gives 16 and "010"
            // gives 8.
            value = std::stol(text, &used, 0);
        } catch (const std::logic_error&) {
            used = 0;
        }
        // Text such as "12abc" converts to 12 with two characters used, and is refused because
        // five are present.
        if (used == 0 || used != text.size()) {
            throw std::runtime_error("not a number: " + token);
        }
        return value;
    }

    // A string literal, or a macro that names one; "" inside stands for one quote and \n, as
    // the resource compiler reads it, for a line feed.
    std::string String(const std::string& token) const {
        const std::string text = Expand(token);
        if (text.size() < 2 || text.front() != '"' || text.back() != '"') {
            throw std::runtime_error("not a string: " + token);
        }
        std::string value;
        // Runs between the outer quotes. For "a ""b""" the result is a "b"; a backslash before any
        // letter but n stays as written.
        for (std::size_t i = 1; i + 1 < text.size(); ++i) {
            if (text[i] == '\\' && text[i + 1] == 'n') {
                value += '\n';
                ++i;
                continue;
            }
            value += text[i];
            if (text[i] == '"' && text[i + 1] == '"') {
                ++i;
            }
        }
        return value;
    }

    std::filesystem::path root_;
    ResourceScript script_;
};

} // namespace

ResourceScript ReadResourceScript(const std::filesystem::path& root, const std::string& path) {
    // A fresh reader for each call, so no macro from one script carries over into the next.
    Reader reader(root);
    reader.Read(path);
    return std::move(reader).Result();
}

} // namespace restest
