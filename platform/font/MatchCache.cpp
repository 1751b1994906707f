/*
 * Keeps fontconfig's matches in a text file and takes them back at a later start only when what
 * they depend on looks the same. The file opens with the preamble, followed by "path" lines with
 * stamps and "face" lines with matches. The constructor reads it into matches_ entirely or not at
 * all; Find answers from that map, and Keep changes the map and writes the whole file again.
 * Reading and writing share the preamble, the stamps and the tab-separated layout, so they must
 * change together.
 */
#include "platform/font/MatchCache.h"

#include "platform/files/PrivateFiles.h"

#include <cerrno>
#include <cstdlib>
#include <set>
#include <sys/stat.h>

namespace platform::font {

namespace {

// A file larger than this is not one the program wrote.
constexpr std::size_t kMaxFileBytes = 1 << 20;

// What every line before the stamps says; the first line changes with the file's layout.
std::string Preamble() {
    std::string text =
        "pacelot font matches 1\nfontconfig\t" + std::to_string(FontconfigVersion()) + "\n";
    for (const char* name : MatchVariables()) {
        // An unset variable gets no value field while an empty one gets a tab with nothing after
        // it, so the two differ.
        const char* value = std::getenv(name);
        text += std::string("variable\t") + name + (value ? std::string("\t") + value : "") + "\n";
    }
    return text;
}

// What stat says of a path, followed to its target as fontconfig follows it.
std::string Stamp(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        // An absent path has a stamp of its own, so it matches while it stays absent and stops
        // matching once it is created. Other failures keep their number, as in "!13".
        return errno == ENOENT ? "-" : "!" + std::to_string(errno);
    }
    return std::to_string(info.st_mode & S_IFMT) + ":" + std::to_string(info.st_dev) + ":" +
           std::to_string(info.st_ino) + ":" + std::to_string(info.st_size) + ":" +
           std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec);
}

// Tabs separate fields and line breaks separate lines, with no escaping, so text holding either
// cannot be stored.
bool Writable(const std::string& text) {
    return text.find_first_of("\t\n") == std::string::npos;
}

// Empty fields are kept: "face", two tabs and "0" give three fields, the middle one empty. A face
// line with an empty family thus still has its six fields.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
        fields.push_back(line.substr(start, tab - start));
    }
    fields.push_back(line.substr(start));
    return fields;
}

// A small decimal number written by this file; nothing for anything else.
std::optional<int> Number(const std::string& text, int limit) {
    // Nine digits at most, so the value stays within 999999999 and stoi cannot overflow an int.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != text.npos) {
        return std::nullopt;
    }
    int value = std::stoi(text);
    return value <= limit ? std::optional<int>(value) : std::nullopt;
}

} // namespace

MatchCache::MatchCache(std::string file) : file_(std::move(file)) {
    Read();
}

void MatchCache::Read() {
    const std::optional<std::string> text = files::ReadSmallFile(file_, kMaxFileBytes);
    const std::string preamble = Preamble();
    // A changed fontconfig version or variable alters the preamble and rejects the file at once.
    // The final line break is required because the loop below relies on finding one for every
    // line.
    if (!text || !text->starts_with(preamble) || !text->ends_with("\n")) {
        return;
    }
    std::set<std::string> stamped;
    for (std::size_t start = preamble.size(), end; start < text->size(); start = end + 1) {
        end = text->find('\n', start);
        const std::vector<std::string> fields = Fields(text->substr(start, end - start));
        // A path line whose stamp no longer fits goes on to ReadEntry, which refuses it because it
        // is not a face line, and so every match is dropped.
        if (fields.size() == 3 && fields[0] == "path" && Stamp(fields[1]) == fields[2]) {
            stamped.insert(fields[1]);
        } else if (!ReadEntry(fields)) {
            matches_.clear();
            return;
        }
    }
    // A match whose font file has no stamp could be of a file changed since.
    for (const auto& [style, file] : matches_) {
        if (!stamped.contains(file.path)) {
            matches_.clear();
            return;
        }
    }
}

bool MatchCache::ReadEntry(const std::vector<std::string>& fields) {
    if (fields.size() != 6 || fields[0] != "face") {
        return false;
    }
    // Weight and Slant each have the two values 0 and 1, so the limit of 1 keeps the casts below
    // within the enumerators.
    std::optional<int> weight = Number(fields[2], 1);
    std::optional<int> slant = Number(fields[3], 1);
    std::optional<int> index = Number(fields[4], 1 << 30);
    if (!weight || !slant || !index || fields[5].empty()) {
        return false;
    }
    matches_[FaceStyle{fields[1], static_cast<Weight>(*weight), static_cast<Slant>(*slant)}] =
        FaceFile{fields[5], *index};
    return true;
}

std::optional<FaceFile> MatchCache::Find(const FaceStyle& style) const {
    auto found = matches_.find(style);
    return found != matches_.end() ? std::optional<FaceFile>(found->second) : std::nullopt;
}

int MatchCache::Keep(const FaceStyle& style, const FaceFile& file,
                     const std::vector<std::string>& dependencies) {
    if (!Writable(style.family) || !Writable(file.path) || file.path.empty()) {
        return EINVAL;
    }
    // The map changes before the file is written, so Find gives the new match in this run even
    // when writing fails.
    matches_[style] = file;
    std::set<std::string> paths;
    std::string text = Preamble();
    auto addPath = [&](const std::string& path) {
        // The set lets each path through once, though it may be listed as a dependency and again
        // as a match's font file.
        if (Writable(path) && paths.insert(path).second) {
            text += "path\t" + path + "\t" + Stamp(path) + "\n";
        }
    };
    for (const std::string& path : dependencies) {
        addPath(path);
    }
    // All matches are written again, not just the new one, since the file is replaced as a whole
    // and every stamp is taken afresh.
    for (const auto& [kept, keptFile] : matches_) {
        addPath(keptFile.path);
        text += "face\t" + kept.family + "\t" + std::to_string(static_cast<int>(kept.weight)) +
                "\t" + std::to_string(static_cast<int>(kept.slant)) + "\t" +
                std::to_string(keptFile.index) + "\t" + keptFile.path + "\n";
    }
    if (int error = files::MakePrivateFolders(files::FolderOf(file_))) {
        return error;
    }
    return files::ReplacePrivateFile(file_, text);
}

} // namespace platform::font
