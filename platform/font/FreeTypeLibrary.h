// The FreeType library instance; every open face keeps it alive.
#pragma once

#include <memory>

struct FT_LibraryRec_;

namespace platform::font {

class FreeTypeLibrary {
public:
    // The process's instance, or nullptr when FreeType cannot start.
    static std::shared_ptr<FreeTypeLibrary> Shared();
    ~FreeTypeLibrary();
    FreeTypeLibrary(const FreeTypeLibrary&) = delete;
    FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;

    FT_LibraryRec_* Get() const { return library_; }

private:
    explicit FreeTypeLibrary(FT_LibraryRec_* library) : library_(library) {}
    FT_LibraryRec_* library_;
};

} // namespace platform::font
