// A fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace platform::testing {

class TempFolder {
public:
    TempFolder() {
        // mkdtemp writes the chosen name over the six X characters, so it needs a string of its
        // own that may be changed. The folder it makes is open to the owner alone.
        std::string pattern = (std::filesystem::temp_directory_path() / "pacelot-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ignored;
        // A test may have taken rights away from the folder, and without them its entries could
        // not be listed or removed. Both calls take an error code, so that the destructor does not
        // throw.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    // Two copies would share one folder, and the first to go would remove it under the other.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
    // The stream is a temporary, so the text is flushed and the file closed before the function
    // returns, and a read straight afterwards sees all of it. Earlier content is replaced.
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace platform::testing
