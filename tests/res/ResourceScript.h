#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace restest {

// What a resource script defines, read from its text with its includes followed: enough of
// the script language to compare the language modules and to find the pictures' files.
struct ResourceScript {
    std::map<std::string, std::string> defines;  // macro name to its text
    std::map<long, std::string> strings;         // string table: id to UTF-8 text
    std::map<long, std::set<long>> dialogs;      // dialog id to the ids of its controls
    std::map<long, std::vector<long>> menuItems; // menu id to its items' commands
    std::map<long, std::vector<long>> rcdata;    // RCDATA id to its words
    std::map<long, std::string> files;           // picture id to its file, from the root
    std::map<long, std::string> fileTypes;       // picture id to its resource type
};

// Reads the script at `path` (a path from the source root); includes are resolved from the
// root too. Throws std::runtime_error on a line it cannot read.
ResourceScript ReadResourceScript(const std::filesystem::path& root, const std::string& path);

} // namespace restest
