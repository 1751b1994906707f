/*
 * Opens font files for FreeType through a stream that reads with pread, and shares each open file
 * among its users. Open looks in a map of weak references keyed by path and face index, so the map
 * itself keeps no file open, and calls OpenNow when no one holds the file. OpenNow builds the
 * FontFile before the face, so that every later early return releases the stream, the descriptor
 * and any face through it.
 */
#include "platform/font/FontFile.h"

#include "platform/font/FreeTypeLibrary.h"

#include <cerrno>
#include <fcntl.h>
#include <ft2build.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include FT_FREETYPE_H

namespace platform::font {

namespace {

// FreeType's read callback: count bytes at offset, or with no count a seek, which answers 0
// when the offset lies within the file.
unsigned long ReadAt(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                     unsigned long count) {
    if (count == 0) {
        return offset <= stream->size ? 0 : 1;
    }
    const int descriptor = static_cast<int>(stream->descriptor.value);
    unsigned long done = 0;
    while (done < count) {
        // The offset is passed with each read, so no file position is shared. A short read
        // continues where it stopped: 60 of 100 bytes leads to a second read of 40.
        const ssize_t read =
            ::pread(descriptor, buffer + done, count - done, static_cast<off_t>(offset + done));
        if (read < 0 && errno == EINTR) {
            continue;
        }
        // End of file or an error ends the loop, and the short count tells FreeType that the read
        // failed.
        if (read <= 0) {
            break;
        }
        done += static_cast<unsigned long>(read);
    }
    return done;
}

// A handful of entries: one per font file the program ever asked for.
std::map<std::pair<std::string, int>, std::weak_ptr<FontFile>>& OpenFiles() {
    static std::map<std::pair<std::string, int>, std::weak_ptr<FontFile>> files;
    return files;
}

} // namespace

std::shared_ptr<FontFile> FontFile::Open(std::shared_ptr<FreeTypeLibrary> library,
                                         const FaceFile& file) {
    // The first request creates an empty entry. A failed open leaves it empty, so the next request
    // tries again.
    std::weak_ptr<FontFile>& entry = OpenFiles()[{file.path, file.index}];
    std::shared_ptr<FontFile> open = entry.lock();
    if (!open) {
        open = OpenNow(std::move(library), file);
        entry = open;
    }
    return open;
}

std::shared_ptr<FontFile> FontFile::OpenNow(std::shared_ptr<FreeTypeLibrary> library,
                                            const FaceFile& file) {
    if (!library) {
        return nullptr;
    }
    kernel::FileDescriptor descriptor(::open(file.path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    // The stream needs a known size and reads at arbitrary offsets, which a pipe or a folder
    // cannot give.
    if (!descriptor.IsOpen() || ::fstat(descriptor.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return nullptr;
    }
    auto stream = std::make_unique<FT_StreamRec>();
    stream->size = static_cast<unsigned long>(info.st_size);
    stream->descriptor.value = descriptor.Get();
    stream->read = ReadAt;
    // The stream record lives on the heap, so the address FreeType keeps stays the same when its
    // owner moves.
    std::shared_ptr<FontFile> open(new FontFile(library, std::move(descriptor), std::move(stream)));
    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    args.stream = open->stream_.get();
    FT_Face face = nullptr;
    if (FT_Open_Face(library->Get(), &args, file.index, &face) != 0) {
        return nullptr;
    }
    open->face_ = face;
    // The face is stored before this check so that the destructor closes it. ScaledFace divides by
    // units_per_EM, so a face with 0 is refused here.
    if (face->units_per_EM == 0) {
        return nullptr;
    }
    return open;
}

FontFile::FontFile(std::shared_ptr<FreeTypeLibrary> library, kernel::FileDescriptor descriptor,
                   std::unique_ptr<FT_StreamRec_> stream)
    : library_(std::move(library)), descriptor_(std::move(descriptor)), stream_(std::move(stream)) {
}

// The face goes before the stream it reads and the descriptor under it.
FontFile::~FontFile() {
    // Members are destroyed after this body and in reverse order of declaration, so library_,
    // declared first, outlasts the face, stream and descriptor.
    if (face_ != nullptr) {
        FT_Done_Face(face_);
    }
}

} // namespace platform::font
