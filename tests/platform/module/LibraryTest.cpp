/*
 * Follows modules from loading to unloading: system libraries that are registered in the program,
 * data libraries read from files, the path each module reports, and the resource image of the
 * executable. The loaded modules, the executable's path and its image are state of the whole
 * process, so tests free what they load from files and undo a path override. Many cases clear the
 * last error first, so that the code found afterwards must come from the call under test.
 */
#include "platform/kernel/Guid.h"
#include "platform/kernel/LastError.h"
#include "platform/module/ModuleRegistration.h"
#include "tests/platform/module/TestModules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::module::test {
namespace {

using UuidCreateRoutine = RPC_STATUS (*)(UUID*);

TEST(SystemLibrary, RpcRuntimeIsFoundByItsNameInAnyFolderAndCase) {
    HMODULE expected = LoadLibraryW(u"rpcrt4.dll");
    ASSERT_NE(expected, nullptr);
    // Folder, letter case and a missing extension must not matter, even for a folder that does not
    // hold such a file.
    for (const char16_t* name :
         {u"RPCRT4.DLL", u"\\Windows\\rpcrt4.dll", u"/usr/lib/RpcRt4.dll", u"rpcrt4"}) {
        EXPECT_EQ(LoadLibraryW(name), expected) << std::u16string(name).size();
    }
    EXPECT_TRUE(FreeLibrary(expected));
    // Five loads were made and one was given back, so the module must still be found under the
    // same handle.
    EXPECT_EQ(GetModuleHandleW(u"rpcrt4.dll"), expected);
}

TEST(SystemLibrary, UuidCreateIsTheKernelsGenerator) {
    HMODULE rpc = LoadLibraryW(u"rpcrt4.dll");
    auto byWideName = reinterpret_cast<UuidCreateRoutine>(GetProcAddressW(rpc, u"UuidCreate"));
    auto byNarrowName = reinterpret_cast<UuidCreateRoutine>(GetProcAddress(rpc, "UuidCreate"));
    ASSERT_NE(byWideName, nullptr);
    // The lookup must return the very function the program links to, not a wrapper around it.
    EXPECT_EQ(byWideName, &UuidCreate);
    EXPECT_EQ(byNarrowName, &UuidCreate);

    UUID first{};
    UUID second{};
    ASSERT_EQ(byWideName(&first), RPC_S_OK);
    ASSERT_EQ(byWideName(&second), RPC_S_OK);
    EXPECT_NE(std::memcmp(&first, &second, sizeof first), 0);
}

TEST(SystemLibrary, ExportNamesAreCaseSensitiveAndUnknownOnesFail) {
    HMODULE rpc = LoadLibraryW(u"rpcrt4.dll");
    for (const char16_t* name : {u"uuidcreate", u"UuidCreateNil", u""}) {
        SetLastError(0);
        EXPECT_EQ(GetProcAddressW(rpc, name), nullptr);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
    }
    // MAKEINTRESOURCEW makes a small number look like a pointer. It has to be taken as an ordinal
    // and not read as text.
    EXPECT_EQ(GetProcAddressW(rpc, MAKEINTRESOURCEW(1)), nullptr);
}

TEST(SystemLibrary, RegisteredLibraryExportsByNameAndOrdinal) {
    // The plus sign turns the lambda, which captures nothing, into a plain function pointer that
    // can be registered and compared.
    static FARPROC routine = +[] {};
    // Nothing here takes the registration back, so the name stays known to tests that run later in
    // the same process.
    RegisterSystemModule(u"decoder.dll", {{u"Decode", 1, routine}});
    HMODULE decoder = LoadLibraryW(u"DECODER.DLL");
    ASSERT_NE(decoder, nullptr);
    EXPECT_EQ(GetProcAddressW(decoder, MAKEINTRESOURCEW(1)), routine);
    EXPECT_EQ(GetProcAddress(decoder, "Decode"), routine);
    EXPECT_EQ(GetProcAddressW(decoder, MAKEINTRESOURCEW(2)), nullptr);
}

TEST(DataLibrary, LoadingTwiceCountsAndTheLastFreeUnloads) {
    std::u16string path = ModulePath(u"Sample.dll");
    HMODULE first = LoadLibraryW(path.c_str());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(LoadLibraryW(path.c_str()), first);
    // Asking for the handle adds no reference: after two loads the count is 2, so the first free
    // leaves the resources readable and the second unloads the module.
    EXPECT_EQ(GetModuleHandleW(u"sample.DLL"), first);

    EXPECT_TRUE(FreeLibrary(first));
    EXPECT_NE(FindResourceW(first, MAKEINTRESOURCEW(1), RT_STRING), nullptr);
    EXPECT_TRUE(FreeLibrary(first));

    SetLastError(0);
    // The handle is stale from here on. Lookups and a third free must report it as invalid, and
    // the name must no longer be found.
    EXPECT_EQ(FindResourceW(first, MAKEINTRESOURCEW(1), RT_STRING), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(FreeLibrary(first));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(GetModuleHandleW(u"Sample.dll"), nullptr);
}

TEST(DataLibrary, ExportsNothingSinceItsCodeNeverRuns) {
    ScopedLibrary sample(u"Sample.dll");
    ASSERT_NE(sample.Handle(), nullptr);
    EXPECT_EQ(GetProcAddress(sample.Handle(), "DllMain"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
}

TEST(DataLibrary, PathsWithEitherSeparatorAndWithoutExtensionLoad) {
    std::u16string path = ModulePath(u"Sample.dll");
    HMODULE expected = LoadLibraryW(path.c_str());
    ASSERT_NE(expected, nullptr);
    std::u16string backslashed = path;
    std::replace(backslashed.begin(), backslashed.end(), u'/', u'\\');
    // Drops the four characters of ".dll", which the loader has to add again.
    std::u16string withoutExtension = path.substr(0, path.size() - 4);
    EXPECT_EQ(LoadLibraryW(backslashed.c_str()), expected);
    EXPECT_EQ(LoadLibraryW(withoutExtension.c_str()), expected);
    // The three loads returned one handle, so it takes three frees to leave the module unloaded
    // for later tests.
    for (int i = 0; i < 3; ++i) {
        FreeLibrary(expected);
    }
}

TEST(DataLibrary, BareNameIsLookedForBesideTheExecutable) {
    // Makes the folder of the sample modules pass for the executable's folder, where a bare name
    // is looked for.
    OverrideExecutablePath(ModulePath(u"pacelot"));
    HMODULE found = LoadLibraryW(u"French.dll");
    // Reset before the assertion, because a failed ASSERT leaves the test at once and the override
    // would stay in force for the others.
    OverrideExecutablePath(u"");
    ASSERT_NE(found, nullptr);
    FreeLibrary(found);

    SetLastError(0);
    // The override is gone and the module freed, so the same bare name must now fail.
    EXPECT_EQ(LoadLibraryW(u"French.dll"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}

TEST(DataLibrary, BadNamesAreRefused) {
    struct Case {
        const char16_t* name;
        DWORD error;
    };
    const Case cases[] = {
        {nullptr, ERROR_INVALID_PARAMETER},
        {u"", ERROR_INVALID_PARAMETER},
        {u"/nonexistent/folder/Missing.dll", ERROR_MOD_NOT_FOUND},
        {u"/dev/null", ERROR_MOD_NOT_FOUND}, // looked for as "null.dll"
    };
    for (const Case& c : cases) {
        SetLastError(0);
        EXPECT_EQ(LoadLibraryW(c.name), nullptr);
        // Only the first character is printed, as a number, and a null name is not read.
        EXPECT_EQ(GetLastError(), c.error) << (c.name ? c.name[0] : 0);
    }
}

// Only a regular file of a module's size is read: a pipe would block the open for as long as
// nobody writes to it, and a device or a huge file would be read without end or for long.
TEST(DataLibrary, FilesThatAreNoRegularFileOfAModulesSizeAreRefusedAtOnce) {
    TemporaryFolder folder;
    std::string base(folder.Path().begin(), folder.Path().end());
    ASSERT_EQ(mkfifo((base + "/Pipe.dll").c_str(), 0600), 0);
    ASSERT_EQ(symlink("/dev/zero", (base + "/Device.dll").c_str()), 0);
    // Starts as a sound library and is then stretched to 64 MiB plus one byte, 67108865 in all.
    // The headers stay good, so the size is the reason for the refusal.
    folder.Write(u"Huge.dll", ReadModuleBytes(u"French.dll"));
    ASSERT_EQ(truncate((base + "/Huge.dll").c_str(), 64L * 1024 * 1024 + 1), 0);
    for (const char16_t* name : {u"/Pipe.dll", u"/Device.dll", u"/Huge.dll"}) {
        SetLastError(0);
        EXPECT_EQ(LoadLibraryW((folder.Path() + name).c_str()), nullptr);
        // These files exist, so the error concerns their format and not a module that was not
        // found.
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_FORMAT));
    }
}

std::u16string ReadRealExecutablePath() {
    char buffer[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
    // readlink writes no terminator, so the text is built from the returned length. A failure
    // returns -1, which is raised to 0 and gives an empty string.
    return std::u16string(buffer, buffer + std::max<ssize_t>(length, 0));
}

TEST(ModuleFileName, ExecutableIsTheRealPathAndDataModulesTheirFile) {
    WCHAR buffer[PATH_MAX];
    DWORD length = GetModuleFileNameW(nullptr, buffer, PATH_MAX);
    EXPECT_EQ(std::u16string(buffer, length), ReadRealExecutablePath());
    // A null handle and the executable's own handle must name the same file.
    EXPECT_EQ(GetModuleFileNameW(GetModuleHandleW(nullptr), buffer, PATH_MAX), length);

    ScopedLibrary sample(u"Sample.dll");
    length = GetModuleFileNameW(sample.Handle(), buffer, PATH_MAX);
    EXPECT_EQ(std::u16string(buffer, length), ModulePath(u"Sample.dll"));
}

TEST(ModuleFileName, ShortBufferGetsTheCutTerminatedPath) {
    OverrideExecutablePath(u"/opt/app/pacelot");
    struct Case {
        DWORD size;
        DWORD result;
        std::u16string text;
    };
    // The path has 16 characters. A buffer of 17 holds it with its terminator and the result is
    // the length, 16. A buffer of 16 holds 15 characters and the terminator, and the result is the
    // buffer size, 16 again; so a result equal to the size tells the caller that the path was cut.
    // A buffer of 1 has room for the terminator alone.
    const Case cases[] = {
        {17, 16, u"/opt/app/pacelot"},
        {16, 16, u"/opt/app/pacelo"},
        {1, 1, u""},
    };
    for (const Case& c : cases) {
        WCHAR buffer[32];
        std::fill(std::begin(buffer), std::end(buffer), u'#');
        EXPECT_EQ(GetModuleFileNameW(nullptr, buffer, c.size), c.result);
        EXPECT_EQ(std::u16string(buffer), c.text);
    }
    WCHAR unused[1];
    // With size 0 not even a terminator fits, so the call fails instead of cutting the path.
    EXPECT_EQ(GetModuleFileNameW(nullptr, unused, 0), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    OverrideExecutablePath(u"");
}

TEST(ModuleFileName, BadHandleFails) {
    WCHAR buffer[16];
    // A made-up handle must be looked up among the known modules and not followed as a pointer.
    EXPECT_EQ(GetModuleFileNameW(reinterpret_cast<HMODULE>(0x1234), buffer, 16), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST(ProcessImage, RegisteredImageIsTheExecutablesAndADamagedOneLeavesItEmpty) {
    // Static, so that the bytes outlive the test whether or not the registration goes on referring
    // to them.
    static const std::vector<BYTE> image = ReadModuleBytes(u"French.dll");
    ASSERT_TRUE(RegisterProcessImage(image.data(), image.size()));
    WCHAR buffer[16];
    EXPECT_EQ(LoadStringW(nullptr, 6, buffer, 16), 4);
    EXPECT_EQ(std::u16string(buffer), u"040C");
    EXPECT_EQ(LoadStringW(GetModuleHandleW(nullptr), 6, buffer, 16), 4);

    static const std::vector<BYTE> damaged(image.begin(), image.begin() + 600);
    // The first 600 bytes are not a whole image. A refused registration also drops the image
    // registered before, as the last lookup shows.
    EXPECT_FALSE(RegisterProcessImage(damaged.data(), damaged.size()));
    EXPECT_FALSE(RegisterProcessImage(nullptr, 0));
    EXPECT_EQ(FindResourceW(nullptr, MAKEINTRESOURCEW(1), RT_STRING), nullptr);
    // The executable is still a valid module that merely has no resources, so the error names the
    // missing type and not the handle.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_TYPE_NOT_FOUND));
}

} // namespace
} // namespace platform::module::test
