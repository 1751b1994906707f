/*
 * Checks a PE image and builds an index of its resources without copying their data. ReadHeaders
 * validates the headers and collects the sections, SectionMap turns virtual addresses into views
 * of the file bytes, and ResourceDirectoryReader walks the resource tree and adds one entry per
 * leaf. Any damage makes the whole read fail, and a partly filled index is dropped. The entries
 * point into the caller's image, which must outlive the index.
 */
#include "platform/module/PeImage.h"

#include "platform/module/ByteReader.h"

#include <cstdint>
#include <set>
#include <vector>

// Sections: the file headers, the section table and the mapping of relative virtual
// addresses to file offsets, then the three levels (type, name, language) of the resource
// directory.

namespace platform::module {

namespace {

constexpr WORD DosSignature = 0x5A4D;     // "MZ"
constexpr DWORD PeSignature = 0x00004550; // "PE\0\0"
constexpr WORD Pe32Magic = 0x10B;
constexpr WORD Pe32PlusMagic = 0x20B;
constexpr std::size_t DosNewHeaderField = 0x3C;
constexpr std::size_t SectionHeaderSize = 40;
constexpr WORD MaxSections = 96;
constexpr DWORD ResourceDirectoryIndex = 2;
constexpr DWORD ThreadStorageDirectoryIndex = 9;
// The same top bit has two uses: in an entry's target it marks a subdirectory, in its name field a
// text name.
constexpr DWORD SubdirectoryFlag = 0x80000000;
constexpr DWORD NameIsStringFlag = 0x80000000;

struct DataDirectory {
    DWORD rva = 0;
    DWORD size = 0;
};

struct Section {
    DWORD virtualAddress;
    DWORD rawSize;
    DWORD rawOffset;
};

// Relies on ReadHeaders having checked that each section's raw range lies inside the image.
class SectionMap {
public:
    SectionMap(std::span<const BYTE> image, std::vector<Section> sections)
        : image_(image), sections_(std::move(sections)) {}

    // The bytes at `rva`, when all `size` of them lie in one section's file data.
    std::optional<std::span<const BYTE>> Map(DWORD rva, DWORD size) const {
        for (const Section& section : sections_) {
            // Widened to 64 bits so that the sums cannot wrap. For a section at 0x1000 with 0x200
            // raw bytes at file offset 0x400, address 0x1100 with size 0x100 maps to offset 0x500,
            // while size 0x101 runs past the end and is refused.
            std::uint64_t start = section.virtualAddress;
            std::uint64_t end = start + section.rawSize;
            if (rva >= start && std::uint64_t{rva} + size <= end) {
                return image_.subspan(section.rawOffset + (rva - section.virtualAddress), size);
            }
        }
        return std::nullopt;
    }

private:
    std::span<const BYTE> image_;
    std::vector<Section> sections_;
};

struct Headers {
    std::vector<Section> sections;
    DataDirectory resources;
};

std::optional<DataDirectory> ReadDataDirectory(ByteReader& optional, std::size_t directoriesAt,
                                               DWORD count, DWORD index) {
    // A directory beyond the stored count is absent, given as zeros; nullopt is kept for an entry
    // that is cut off.
    if (index >= count) {
        return DataDirectory{};
    }
    optional.Seek(directoriesAt + index * 8);
    DataDirectory directory;
    directory.rva = optional.ReadDword();
    directory.size = optional.ReadDword();
    if (!optional.Ok()) {
        return std::nullopt;
    }
    return directory;
}

std::optional<Headers> ReadHeaders(std::span<const BYTE> image) {
    ByteReader dos(image);
    if (dos.ReadWord() != DosSignature) {
        return std::nullopt;
    }
    // The DOS header stores the file offset of the PE signature in this field.
    dos.Seek(DosNewHeaderField);
    DWORD peOffset = dos.ReadDword();
    ByteReader pe(image, peOffset);
    if (!dos.Ok() || !pe.Ok() || pe.ReadDword() != PeSignature) {
        return std::nullopt;
    }
    pe.Skip(2); // machine: the bytes are only read, so any processor's library will do
    WORD sectionCount = pe.ReadWord();
    // Skips the time stamp and the symbol table's position and count.
    pe.Skip(12);
    WORD optionalSize = pe.ReadWord();
    pe.Skip(2);
    // A reader over just these bytes keeps the optional header's fields from being read out of the
    // section table, which starts right after it.
    std::span<const BYTE> optionalBytes = pe.ReadBytes(optionalSize);
    std::size_t sectionTableAt = pe.Offset();
    if (!pe.Ok() || sectionCount > MaxSections) {
        return std::nullopt;
    }

    ByteReader optional(optionalBytes);
    WORD magic = optional.ReadWord();
    if (magic != Pe32Magic && magic != Pe32PlusMagic) {
        return std::nullopt;
    }
    optional.Seek(16);
    DWORD entryPoint = optional.ReadDword();
    // The 64-bit format has wider fields before the directory count. The directories follow the
    // count, at 96 or 112.
    std::size_t countAt = magic == Pe32Magic ? 92 : 108;
    optional.Seek(countAt);
    DWORD directoryCount = optional.ReadDword();
    // A non-zero entry point means code meant to run on loading, which a library opened as data
    // would not get.
    if (!optional.Ok() || entryPoint != 0) {
        return std::nullopt;
    }
    auto resources =
        ReadDataDirectory(optional, countAt + 4, directoryCount, ResourceDirectoryIndex);
    // Thread storage can carry callbacks that run without an entry point, so a library that has it
    // is refused too.
    auto threadStorage =
        ReadDataDirectory(optional, countAt + 4, directoryCount, ThreadStorageDirectoryIndex);
    if (!resources || !threadStorage || threadStorage->rva != 0 || threadStorage->size != 0) {
        return std::nullopt;
    }

    Headers headers;
    headers.resources = *resources;
    ByteReader table(image, sectionTableAt);
    for (WORD i = 0; i < sectionCount; ++i) {
        // Skips the section's name and virtual size. Only the raw size counts here, because bytes
        // beyond it do not exist in the file.
        table.Skip(12);
        Section section;
        section.virtualAddress = table.ReadDword();
        section.rawSize = table.ReadDword();
        section.rawOffset = table.ReadDword();
        table.Skip(SectionHeaderSize - 24);
        // Summed in 64 bits, as two large 32-bit values could otherwise wrap to a small end and
        // pass.
        if (!table.Ok() || std::uint64_t{section.rawOffset} + section.rawSize > image.size()) {
            return std::nullopt;
        }
        headers.sections.push_back(section);
    }
    return headers;
}

// Walks the fixed three levels depth first. Directory, text and data-entry offsets count from the
// start of the resource directory. It keeps a reference to the section map, which must outlive it.
class ResourceDirectoryReader {
public:
    ResourceDirectoryReader(std::span<const BYTE> directory, const SectionMap& sections)
        : directory_(directory), sections_(sections) {}

    bool Read(ResourceIndex& index) {
        // One entry is shared by the whole walk: each level overwrites its own field, so a leaf
        // finds the type and name of its parents already filled in.
        ResourceEntry path;
        return ReadLevel(0, Level::Type, path, index);
    }

private:
    enum class Level { Type, Name, Language };

    bool ReadLevel(std::size_t offset, Level level, ResourceEntry& path, ResourceIndex& index) {
        // A directory reached twice would make the walk loop or multiply.
        if (!visited_.insert(offset).second) {
            return false;
        }
        ByteReader table(directory_, offset);
        table.Skip(12);
        // Entries with text names come first, then those with numbers; both have the same 8-byte
        // layout and are read in one loop.
        std::size_t namedCount = table.ReadWord();
        std::size_t count = namedCount + table.ReadWord();
        for (std::size_t i = 0; i < count; ++i) {
            DWORD nameField = table.ReadDword();
            DWORD target = table.ReadDword();
            if (!table.Ok() || !ReadEntry(nameField, target, level, path, index)) {
                return false;
            }
        }
        // Catches a directory cut off in its header, where the loop may not have run at all.
        return table.Ok();
    }

    bool ReadEntry(DWORD nameField, DWORD target, Level level, ResourceEntry& path,
                   ResourceIndex& index) {
        ResourceName name;
        if (!ReadName(nameField, name)) {
            return false;
        }
        bool isDirectory = (target & SubdirectoryFlag) != 0;
        std::size_t targetOffset = target & ~SubdirectoryFlag;
        switch (level) {
        case Level::Type:
            path.type = name;
            // Types and names must lead to a further directory and languages to data, so the
            // recursion cannot go deeper than three levels.
            return isDirectory && ReadLevel(targetOffset, Level::Name, path, index);
        case Level::Name:
            path.name = name;
            return isDirectory && ReadLevel(targetOffset, Level::Language, path, index);
        case Level::Language:
            if (isDirectory || !name.IsId()) {
                return false;
            }
            path.language = name.id;
            return ReadData(targetOffset, path, index);
        }
        return false;
    }

    bool ReadName(DWORD field, ResourceName& name) {
        if ((field & NameIsStringFlag) == 0) {
            // Numeric names are 16 bits wide; a larger value is refused rather than cut to another
            // resource's number.
            if (field > 0xFFFF) {
                return false;
            }
            name = ResourceName::FromId(static_cast<WORD>(field));
            return true;
        }
        ByteReader text(directory_, field & ~NameIsStringFlag);
        WORD length = text.ReadWord();
        // The text is stored as a length followed by that many units, without a terminator.
        std::u16string value = text.ReadCountedString(length);
        if (!text.Ok() || value.empty()) {
            return false;
        }
        name = ResourceName::FromText(std::move(value));
        return true;
    }

    bool ReadData(std::size_t offset, const ResourceEntry& path, ResourceIndex& index) {
        ByteReader entry(directory_, offset);
        DWORD rva = entry.ReadDword();
        DWORD size = entry.ReadDword();
        if (!entry.Ok()) {
            return false;
        }
        // Unlike the offsets in the tree, a leaf's address is relative to the loaded image, so it
        // has to go through the sections.
        auto data = sections_.Map(rva, size);
        // Templates and string tables are read as 16-bit units in place.
        if (!data || reinterpret_cast<std::uintptr_t>(data->data()) % 2 != 0) {
            return false;
        }
        // Copied, because the walk goes on using `path` for the siblings.
        ResourceEntry leaf = path;
        leaf.data = *data;
        index.Add(std::move(leaf));
        return true;
    }

    std::span<const BYTE> directory_;
    const SectionMap& sections_;
    std::set<std::size_t> visited_;
};

} // namespace

std::optional<ResourceIndex> ReadPeResources(std::span<const BYTE> image) {
    auto headers = ReadHeaders(image);
    if (!headers) {
        return std::nullopt;
    }
    ResourceIndex index;
    // A library without a resource directory is valid and gives an empty index, not a failure.
    if (headers->resources.rva == 0 && headers->resources.size == 0) {
        return index;
    }
    SectionMap sections(image, std::move(headers->sections));
    auto directory = sections.Map(headers->resources.rva, headers->resources.size);
    if (!directory) {
        return std::nullopt;
    }
    ResourceDirectoryReader reader(*directory, sections);
    if (!reader.Read(index)) {
        return std::nullopt;
    }
    return index;
}

} // namespace platform::module
