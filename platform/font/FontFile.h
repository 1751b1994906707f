// One font file open through FreeType, shared by every size that draws with it: each scaled
// face adds a size object of its own to the one face the file has. FreeType reads the file
// through a descriptor, keeping just the tables it needs in memory, instead of mapping it:
// a mapping stays resident in every 64 KB window anything touched (the kernel maps the pages
// around each fault), several times what the few tables and glyphs read take.
#pragma once

#include "platform/font/FaceMatcher.h"
#include "platform/kernel/FileDescriptor.h"

#include <memory>

struct FT_FaceRec_;
struct FT_StreamRec_;

namespace platform::font {

class FreeTypeLibrary;

class FontFile {
public:
    // The file's face, open already or opened now; nothing when FreeType cannot open it.
    // It closes when the last one holding it lets it go.
    static std::shared_ptr<FontFile> Open(std::shared_ptr<FreeTypeLibrary> library,
                                          const FaceFile& file);
    ~FontFile();
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    FT_FaceRec_* Face() const { return face_; }

private:
    FontFile(std::shared_ptr<FreeTypeLibrary> library, kernel::FileDescriptor descriptor,
             std::unique_ptr<FT_StreamRec_> stream);
    static std::shared_ptr<FontFile> OpenNow(std::shared_ptr<FreeTypeLibrary> library,
                                             const FaceFile& file);

    std::shared_ptr<FreeTypeLibrary> library_;
    kernel::FileDescriptor descriptor_;
    std::unique_ptr<FT_StreamRec_> stream_;
    FT_FaceRec_* face_ = nullptr;
};

} // namespace platform::font
