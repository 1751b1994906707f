/*
 * Starts FreeType on the first request and shares that one instance; a failed start is remembered
 * as a null pointer, so later calls do not try again.
 */
#include "platform/font/FreeTypeLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace platform::font {

std::shared_ptr<FreeTypeLibrary> FreeTypeLibrary::Shared() {
    static const std::shared_ptr<FreeTypeLibrary> shared = [] {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) {
            return std::shared_ptr<FreeTypeLibrary>();
        }
        return std::shared_ptr<FreeTypeLibrary>(new FreeTypeLibrary(library));
    }();
    return shared;
}

FreeTypeLibrary::~FreeTypeLibrary() {
    FT_Done_FreeType(library_);
}

} // namespace platform::font
