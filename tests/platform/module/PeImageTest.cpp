/*
 * Damages a sound PE image in one place at a time and expects ReadPeResources to refuse it, or at
 * least to give no entry that lies outside the bytes it was handed. The fixture reads Sample.dll,
 * proves that it parses and lets Locate work out where its headers lie; each test then changes a
 * copy at those offsets. The ForeignFile tests take the same kind of input through LoadLibraryW as
 * real files and check the error it reports.
 */
#include "platform/module/PeImage.h"
#include "platform/kernel/Conversion.h"
#include "platform/kernel/LastError.h"
#include "tests/platform/module/TestModules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>

namespace platform::module::test {
namespace {

// Where the headers of a sound sample image lie, so that a test can damage one field.
struct Layout {
    std::size_t pe = 0;
    std::size_t optional = 0;
    // Start of the table of data directories, 8 bytes each: an address, then a size. Entry 2
    // describes the resources and entry 9 the thread-local storage.
    std::size_t directories = 0;
    std::size_t sections = 0;
    std::size_t resourceSection = 0; // its section header
    std::size_t resources = 0;       // file offset of the resource directory
};

// Copies the bytes because a field need not be aligned. The offset is not checked, so the caller
// must know that four bytes lie there; the same holds for SetDword.
DWORD Dword(const std::vector<BYTE>& image, std::size_t at) {
    DWORD value = 0;
    std::memcpy(&value, image.data() + at, 4);
    return value;
}

void SetDword(std::vector<BYTE>& image, std::size_t at, DWORD value) {
    std::memcpy(image.data() + at, &value, 4);
}

WORD Word(const std::vector<BYTE>& image, std::size_t at) {
    return static_cast<WORD>(image[at] | image[at + 1] << 8);
}

// Works only on a sound 64-bit image, since nothing is checked and the directories of the optional
// header start at 112 only in that format. The offset at 0x3C leads to a 4-byte signature and a
// 20-byte file header, so the optional header starts 24 bytes on; its size, at pe + 20, leads to
// the section headers of 40 bytes each.
Layout Locate(const std::vector<BYTE>& image) {
    Layout layout;
    layout.pe = Dword(image, 0x3C);
    layout.optional = layout.pe + 24;
    layout.directories = layout.optional + 112;
    layout.sections = layout.optional + Word(image, layout.pe + 20);
    DWORD resourceRva = Dword(image, layout.directories + 2 * 8);
    for (std::size_t s = 0; s < Word(image, layout.pe + 6); ++s) {
        std::size_t header = layout.sections + s * 40;
        // The resource directory is expected to start exactly where its section starts. If no
        // section matches, resources stays 0, which SetUp turns into a failure.
        if (Dword(image, header + 12) == resourceRva) {
            layout.resourceSection = header;
            layout.resources = Dword(image, header + 20);
        }
    }
    return layout;
}

class DamagedImage : public ::testing::Test {
protected:
    void SetUp() override {
        image_ = ReadModuleBytes(u"Sample.dll");
        ASSERT_GT(image_.size(), 1024u);
        // The undamaged image must parse first, or the refusals in the tests would prove nothing.
        // It also comes before Locate, which reads without checks.
        ASSERT_TRUE(ReadPeResources(image_).has_value());
        layout_ = Locate(image_);
        ASSERT_NE(layout_.resources, 0u);
    }

    std::vector<BYTE> image_;
    Layout layout_;
};

TEST_F(DamagedImage, EveryTruncationIsRefused) {
    // Covers each length from 0 to one byte less than the whole, so even the last byte of the file
    // has to count.
    for (std::size_t size = 0; size < image_.size(); ++size) {
        std::vector<BYTE> cut(image_.begin(), image_.begin() + static_cast<long>(size));
        EXPECT_FALSE(ReadPeResources(cut).has_value()) << "cut at " << size;
    }
}

TEST_F(DamagedImage, DamagedFieldsAreRefused) {
    // The root directory's first entry is the first type; its first name's directory follows.
    std::size_t root = layout_.resources;
    // A directory has a header of 16 bytes followed by entries of 8: a name or number, then an
    // offset from the root. The top bit of that offset marks a subdirectory and has to be masked
    // off to get the position.
    std::size_t firstType = root + 16;
    std::size_t nameDirectory = root + (Dword(image_, firstType + 4) & 0x7FFFFFFF);
    struct Case {
        const char* what;
        std::function<void(std::vector<BYTE>&)> damage;
    };
    // Some writes cover two 16-bit fields. At pe + 6 and pe + 20 the low half sets the field meant
    // and the high half clears its neighbour; at root + 12 the value 0xFFFF0000 means no named
    // entries and 65535 numbered ones. An offset of 0x80000000 is a subdirectory at 0, the root
    // itself. In the first field of an entry the top bit marks a name string, so 0xFFFFFFF0 is a
    // string far outside and 0x00012345 a number too large for 16 bits.
    const Case cases[] = {
        {"no MZ", [](auto& i) { i[0] = 'X'; }},
        {"no PE signature", [&](auto& i) { i[layout_.pe + 1] = 'X'; }},
        {"PE header past the end", [](auto& i) { SetDword(i, 0x3C, 0xFFFFFFF0); }},
        {"unknown optional header", [&](auto& i) { i[layout_.optional] = 0x77; }},
        {"optional header past the end", [&](auto& i) { SetDword(i, layout_.pe + 20, 0xFFFF); }},
        {"too many sections", [&](auto& i) { SetDword(i, layout_.pe + 6, 0xFFFF); }},
        {"an entry point: code that would run",
         [&](auto& i) { SetDword(i, layout_.optional + 16, 0x1000); }},
        {"thread-local callbacks",
         [&](auto& i) { SetDword(i, layout_.directories + 9 * 8, 0x1000); }},
        {"section data past the end",
         [&](auto& i) { SetDword(i, layout_.resourceSection + 20, 0xFFFFFF00); }},
        {"section size past the end",
         [&](auto& i) { SetDword(i, layout_.resourceSection + 16, 0x7FFFFFFF); }},
        {"resource directory outside every section",
         [&](auto& i) { SetDword(i, layout_.directories + 2 * 8, 0x00900000); }},
        {"resource directory longer than its section",
         [&](auto& i) { SetDword(i, layout_.directories + 2 * 8 + 4, 0x10000); }},
        {"entry count past the directory", [&](auto& i) { SetDword(i, root + 12, 0xFFFF0000); }},
        {"subdirectory loops to the root",
         [&](auto& i) { SetDword(i, firstType + 4, 0x80000000); }},
        {"subdirectory loops to itself",
         [&](auto& i) { SetDword(i, nameDirectory + 16 + 4, Dword(i, firstType + 4)); }},
        {"subdirectory past the end", [&](auto& i) { SetDword(i, firstType + 4, 0x8FFFFFF0); }},
        {"data entry where a directory belongs",
         [&](auto& i) { SetDword(i, firstType + 4, Dword(i, firstType + 4) & 0x7FFFFFFF); }},
        {"type name string past the end", [&](auto& i) { SetDword(i, firstType, 0xFFFFFFF0); }},
        {"number beyond 16 bits", [&](auto& i) { SetDword(i, firstType, 0x00012345); }},
    };
    for (const Case& c : cases) {
        // A fresh copy each time, so that a refusal can be put down to this case's damage alone.
        std::vector<BYTE> damaged = image_;
        c.damage(damaged);
        EXPECT_FALSE(ReadPeResources(damaged).has_value()) << c.what;
    }
}

TEST_F(DamagedImage, DataEntriesPointingOutsideAreRefused) {
    // Every leaf of the sample: move its data out of the image, or make it longer than it.
    auto resources = ReadPeResources(image_);
    ASSERT_TRUE(resources.has_value());
    // Taken from the sound image and compared at the end with the number of records the scan has
    // found and damaged.
    std::size_t leafCount = resources->Entries().size();
    std::size_t rsrcStart = layout_.resources;
    std::size_t rsrcSize = Dword(image_, layout_.directories + 2 * 8 + 4);
    std::size_t damagedLeaves = 0;
    // Data entries are the 16-byte records whose first field is an address inside the
    // resource section and whose size matches one of the index's leaves.
    DWORD sectionRva = Dword(image_, layout_.directories + 2 * 8);
    // Steps by 4 and not by 16, because the records lie among directories, names and data and
    // their position is not known beforehand.
    for (std::size_t at = rsrcStart; at + 16 <= rsrcStart + rsrcSize; at += 4) {
        DWORD rva = Dword(image_, at);
        DWORD size = Dword(image_, at + 4);
        bool isLeaf = false;
        for (const auto& entry : resources->Entries()) {
            // Turns the address into a file position: its distance from the section's address is
            // added to the section's place in the file. Comparing pointers works because the
            // entries refer to image_ itself and hold no copies.
            isLeaf |= entry.data.data() == image_.data() + rsrcStart + (rva - sectionRva) &&
                      entry.data.size() == size && size != 0;
        }
        if (!isLeaf) {
            continue;
        }
        ++damagedLeaves;
        // An address far outside, a size far too large, and the right size moved on by a single
        // byte.
        for (auto damage :
             {std::pair<DWORD, DWORD>{0xFFFFFF00, size}, std::pair<DWORD, DWORD>{rva, 0xFFFFFFFF},
              std::pair<DWORD, DWORD>{rva + 1, size}}) {
            std::vector<BYTE> damaged = image_;
            SetDword(damaged, at, damage.first);
            SetDword(damaged, at + 4, damage.second);
            EXPECT_FALSE(ReadPeResources(damaged).has_value()) << "leaf at " << at;
        }
    }
    // Without this a scan that recognised no record would pass without having tested anything.
    EXPECT_EQ(damagedLeaves, leafCount);
}

TEST_F(DamagedImage, AnyChangedByteIsReadOrRefusedWithoutHarm) {
    // Run under the sanitizers this shows that no field is trusted before it is checked.
    for (std::size_t at = 0; at < image_.size(); ++at) {
        std::vector<BYTE> damaged = image_;
        // Flipping with a value other than 0 changes the byte whatever it held.
        damaged[at] ^= 0xA5;
        auto resources = ReadPeResources(damaged);
        // Either outcome is allowed, since many bytes carry no structure. When the image is
        // accepted, each entry must begin and end within damaged, which has to stay alive while
        // the entries are read.
        if (resources) {
            for (const auto& entry : resources->Entries()) {
                ASSERT_GE(entry.data.data(), damaged.data());
                ASSERT_LE(entry.data.data() + entry.data.size(), damaged.data() + damaged.size());
            }
        }
    }
}

TEST(ForeignFile, LibraryWithCodeToRunIsRefused) {
    std::vector<BYTE> image = ReadModuleBytes(u"WithCode.dll");
    // Empty input would be refused as well, so a file that could not be read must fail the test
    // here.
    ASSERT_FALSE(image.empty());
    EXPECT_FALSE(ReadPeResources(image).has_value());
    SetLastError(0);
    EXPECT_EQ(LoadLibraryW(ModulePath(u"WithCode.dll").c_str()), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_FORMAT));
}

TEST(ForeignFile, NonLibraryFilesAreRefusedByLoadLibrary) {
    struct Case {
        const char* what;
        std::vector<BYTE> bytes;
    };
    std::vector<BYTE> sample = ReadModuleBytes(u"Sample.dll");
    std::vector<BYTE> withEntryPoint = sample;
    // Offset 16 of the optional header is the entry point. It is the only change, so the otherwise
    // sound library must be refused for it.
    SetDword(withEntryPoint, Locate(sample).optional + 16, 0x1000);
    const Case cases[] = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o', '\n'}},
        {"MZ only", {'M', 'Z'}},
        {"half a library", std::vector<BYTE>(sample.begin(), sample.begin() + 700)},
        {"a library with code to run", withEntryPoint},
    };
    TemporaryFolder folder;
    for (const Case& c : cases) {
        // The cases share one file name, so a refused load must leave nothing behind that the next
        // load of that path would find.
        std::u16string path = folder.Write(u"Damaged.dll", c.bytes);
        SetLastError(0);
        EXPECT_EQ(LoadLibraryW(path.c_str()), nullptr) << c.what;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_FORMAT)) << c.what;
    }
    // A folder whose name ends in .dll exists but can't be a module, so the format is reported and
    // not a missing file.
    std::filesystem::create_directory(platform::kernel::ToUtf8(folder.Path() + u"/Folder.dll"));
    SetLastError(0);
    EXPECT_EQ(LoadLibraryW((folder.Path() + u"/Folder.dll").c_str()), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_FORMAT));
}

} // namespace
} // namespace platform::module::test
