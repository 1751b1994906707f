// The keyboard's compose table, kept parsed between starts. Opening the X input method makes
// libX11 parse the locale's compose table (thousands of lines, a third of a start's work)
// unless it finds the parsed table in a cache folder of the user's; it looks for one only
// where XCOMPOSECACHE or ~/.compose-cache names one that exists. While the input method
// opens, a ComposeCacheScope names a private folder of the program's own, so that every
// start after the first of a day reads the table back. The dead keys and the compose
// sequences type what they typed before: the table is the same, only not parsed again.
#pragma once

#include <optional>
#include <string>

namespace platform::display {

class ComposeCacheScope {
public:
    // Names the program's cache folder in XCOMPOSECACHE, made with mode 0700 when missing,
    // unless the user named a folder there already or no folder can be made.
    ComposeCacheScope();
    // Takes XCOMPOSECACHE back out, so that the programs the program opens never see it.
    ~ComposeCacheScope();
    ComposeCacheScope(const ComposeCacheScope&) = delete;
    ComposeCacheScope& operator=(const ComposeCacheScope&) = delete;

    // The folder named, when one is.
    const std::optional<std::string>& Folder() const { return folder_; }

private:
    std::optional<std::string> folder_;
};

} // namespace platform::display
