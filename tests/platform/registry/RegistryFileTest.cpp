/*
 * Tests the text file behind the registry: what happens when it is damaged, replaced by something
 * else, left by a killed writer or shared by several writers, and where it is looked for. The
 * RegistryTest fixture chooses the file through an environment variable, so a test puts its
 * content there before its first registry call. Content that cannot be read counts as an empty
 * registry and is moved aside; where that cannot be done, writes are refused. The process tests
 * fork children that do the writing, and the parent judges the file once they have ended.
 */
#include "tests/platform/registry/RegistryFixture.h"

#include "platform/registry/RegistryStore.h"

#include <csignal>
#include <ctime>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::testing::Bytes;
using platform::testing::ReadText;
using platform::testing::RegistryTest;
using platform::testing::StoredValue;
using platform::testing::WriteText;

namespace {

// A valid header and key line, so the damage lies in what a case adds after them. As key A is
// already complete here, finding it absent shows that nothing is taken over from a damaged file.
constexpr const char* GoodStart = "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\A]\n";

struct DamageCase {
    const char* label;
    std::string text;
};

// googletest finds this overload by the argument's type and prints the label instead of the raw
// bytes.
void PrintTo(const DamageCase& c, std::ostream* out) {
    *out << c.label;
}

class DamagedFile : public RegistryTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFile, IsMovedAsideAndTheRegistryReadsAsEmpty) {
    const std::string& damaged = GetParam().text;
    WriteText(File(), damaged);

    HKEY key = nullptr;
    EXPECT_EQ(Open(HKEY_LOCAL_MACHINE, u"A", &key), ERROR_FILE_NOT_FOUND);
    auto aside = FilesNamed("registry.reg.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadText(aside[0]), damaged) << "the damaged file is kept as it was";

    key = Create(HKEY_LOCAL_MACHINE, u"A");
    SetDword(key, u"fresh", 1);
    // Reading from a copy shows that the new value reached the file and not just memory.
    ReadAfreshFromDisk();
    EXPECT_EQ(Get(key, u"fresh"), (StoredValue{REG_DWORD, {1, 0, 0, 0}}));
    RegCloseKey(key);
}

// Two cases hold zero bytes and so give their lengths, 12 and 10; otherwise the text would end at
// the first zero. "\x7F" is a literal of its own because the E of ELF would be read as one more
// hex digit. In NotUtf8, C3 opens a two-byte sequence that 28 cannot complete.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedFile,
    ::testing::Values(
        DamageCase{"CutInAString", std::string(GoodStart) + "\"x\"=\"ab"},
        DamageCase{"CutInAHexList", std::string(GoodStart) + "\"x\"=hex:01,02,\\\n"},
        DamageCase{"CutInASection", "REGEDIT4\n\n[HKEY_LOCAL_MAC"},
        DamageCase{"BinaryGarbage", std::string("\x7F"
                                                "ELF\x02\x01\x01\x00\xFF\xFE\x00\x10",
                                                12)},
        DamageCase{"NulInsideText", std::string(GoodStart) + std::string("\"x\"=\"a\0b\"\n", 10)},
        DamageCase{"NotUtf8", std::string(GoodStart) + "\"x\"=\"\xC3\x28\"\n"},
        DamageCase{"NoHeader", "[HKEY_LOCAL_MACHINE\\A]\n\"x\"=dword:00000001\n"},
        DamageCase{"UnknownDataForm", std::string(GoodStart) + "\"x\"=qword:1\n"},
        DamageCase{"DwordNotHex", std::string(GoodStart) + "\"x\"=dword:12zz\n"},
        DamageCase{"DwordTooLong", std::string(GoodStart) + "\"x\"=dword:123456789\n"},
        DamageCase{"HexByteTooLong", std::string(GoodStart) + "\"x\"=hex:123\n"},
        DamageCase{"BadHexType", std::string(GoodStart) + "\"x\"=hex(q):00\n"},
        DamageCase{"BadEscape", std::string(GoodStart) + "\"x\"=\"a\\qb\"\n"},
        DamageCase{"TextAfterString", std::string(GoodStart) + "\"x\"=\"a\" junk\n"},
        DamageCase{"UnknownRoot", "REGEDIT4\n\n[HKEY_NOWHERE\\A]\n"},
        DamageCase{"EmptyKeyPart", "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\\\A]\n"},
        DamageCase{"ValueBeforeAnyKey", "REGEDIT4\n\"x\"=dword:00000001\n"},
        DamageCase{"StrayLine", std::string(GoodStart) + "just words\n"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(RegistryTest, AFolderInPlaceOfTheFileIsMovedAsideToo) {
    std::filesystem::create_directory(File());
    WriteText(File() / "inside", "kept");
    HKEY key = Create(HKEY_CURRENT_USER, u"Works");
    RegCloseKey(key);
    auto aside = FilesNamed("registry.reg.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadText(aside[0] / "inside"), "kept");
    EXPECT_TRUE(std::filesystem::is_regular_file(File()));
}

// A pipe stands for any special file, /dev/null included: reading it must not block, and it
// must be neither moved aside nor replaced by a settings file.
TEST_F(RegistryTest, ASpecialFileInPlaceOfTheFileIsLeftAloneAndWritesAreRefused) {
    // The pipe has no writer, so a plain blocking open for reading would hang the test at the next
    // call.
    ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
    HKEY key = nullptr;
    EXPECT_EQ(Open(HKEY_CURRENT_USER, u"x", &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"x", 0, nullptr, 0, 0, nullptr, &key, nullptr),
              ERROR_CANTWRITE);
    EXPECT_TRUE(std::filesystem::is_fifo(File()));
    EXPECT_TRUE(FilesNamed("registry.reg.damaged-").empty());
}

TEST_F(RegistryTest, ADamagedFileThatCannotBeMovedAsideIsNeverOverwritten) {
    const std::string damaged = "not a registry";
    WriteText(File(), damaged);
    // Every name the move could take is in use, for any second this test might run in.
    std::time_t now = std::time(nullptr);
    // Five seconds with 100 numbers each make 500 files. The names have to match the form the move
    // uses, or it would find a free one and the refusal below would not happen.
    for (std::time_t second = now - 1; second <= now + 3; ++second) {
        for (int n = 0; n < 100; ++n) {
            WriteText(File().string() + ".damaged-" + std::to_string(second) + "-" +
                          std::to_string(n),
                      "");
        }
    }
    HKEY key = nullptr;
    EXPECT_EQ(Open(HKEY_CURRENT_USER, u"x", &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"x", 0, nullptr, 0, 0, nullptr, &key, nullptr),
              ERROR_CANTWRITE);
    EXPECT_EQ(ReadText(File()), damaged);
}

// A child process writes a counter and a value per step; it is killed in the middle of its
// writes, and the file it leaves must be one of the versions it wrote in full.
class KilledWriter : public RegistryTest, public ::testing::WithParamInterface<int> {};

[[noreturn]] void WriteUntilKilled(int reportTo) {
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"Steps", 0, nullptr, 0, 0, nullptr, &key, nullptr);
    // Each step adds a value of 4000 bytes, so the file keeps growing and there is more writing
    // for the kill to interrupt.
    std::u16string padding(2000, u'p');
    for (DWORD step = 0;; ++step) {
        // Steps 0 to 25 give VAx to VZx and step 26 gives VAxx. No name repeats, so the number of
        // values tells the number of steps.
        std::u16string name = u"V" + std::u16string(1, static_cast<char16_t>(u'A' + step % 26)) +
                              std::u16string(step / 26 + 1, u'x');
        auto data = Bytes(padding);
        RegSetValueExW(key, name.c_str(), 0, REG_SZ, data.data(), static_cast<DWORD>(data.size()));
        // Count follows the value it counts, so the file may hold one value more than Count says,
        // but not one fewer.
        DWORD count = step + 1;
        RegSetValueExW(key, u"Count", 0, REG_DWORD, reinterpret_cast<BYTE*>(&count), 4);
        char done = 1;
        // The byte goes out after both calls of the step, so the parent can count finished steps.
        // On failure _exit ends the child without running the exit handlers it inherited from the
        // test program.
        if (::write(reportTo, &done, 1) != 1) {
            ::_exit(0);
        }
    }
}

TEST_P(KilledWriter, LeavesTheOldOrTheNewFile) {
    const int stepsBeforeKill = GetParam();
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeEnds[0]);
        WriteUntilKilled(pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    // The parent has closed its own writing end, so if the child dies early the read returns 0
    // instead of waiting forever, and the assertion ends the test.
    for (int step = 0; step < stepsBeforeKill; ++step) {
        char done = 0;
        ASSERT_EQ(::read(pipeEnds[0], &done, 1), 1);
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeEnds[0]);
    ASSERT_TRUE(WIFSIGNALED(status));

    HKEY key = nullptr;
    ASSERT_EQ(Open(HKEY_LOCAL_MACHINE, u"Steps", &key), ERROR_SUCCESS);
    auto count = Get(key, u"Count");
    ASSERT_TRUE(count.has_value());
    // The number is stored low byte first: bytes 0x2A and 0x01 give 42 + 256 = 298.
    DWORD steps = count->data[0] | count->data[1] << 8;
    // The child may finish more steps between the last byte read and the kill, so only a lower
    // bound is certain.
    EXPECT_GE(steps, static_cast<DWORD>(stepsBeforeKill));
    DWORD values = 0;
    RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr,
                     nullptr, nullptr, nullptr);
    // Count plus one value per counted step, and perhaps the value of the step cut short.
    EXPECT_TRUE(values == steps + 1 || values == steps + 2) << values << " for " << steps;
    EXPECT_TRUE(FilesNamed(".damaged").empty());
    RegCloseKey(key);

    // The next write clears what the killed writer left half-done.
    key = Create(HKEY_LOCAL_MACHINE, u"After");
    SetDword(key, u"n", 1);
    EXPECT_TRUE(FilesNamed(".tmp-").empty());
    RegCloseKey(key);
}

// A kill after 40 steps comes after the letters have wrapped round at step 26.
INSTANTIATE_TEST_SUITE_P(KillPoints, KilledWriter, ::testing::Values(1, 7, 40));

TEST_F(RegistryTest, WritersInSeveralProcessesLoseNoneOfEachOthersValues) {
    constexpr int Writers = 3;
    constexpr int ValuesEach = 25;
    std::vector<pid_t> children;
    for (int writer = 0; writer < Writers; ++writer) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child must leave through _exit; returning would let it carry on with the parent's
        // part of the test.
        if (child == 0) {
            HKEY key = nullptr;
            RegCreateKeyExW(HKEY_CURRENT_USER, u"Shared", 0, nullptr, 0, 0, nullptr, &key, nullptr);
            for (DWORD n = 0; n < ValuesEach; ++n) {
                // The writer's digit keeps the processes' names apart: writer 2 stores w2-n, w2-nn
                // and so on.
                std::u16string name = u"w" +
                                      std::u16string(1, static_cast<char16_t>(u'0' + writer)) +
                                      u"-" + std::u16string(n + 1, u'n');
                RegSetValueExW(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<BYTE*>(&n), 4);
            }
            ::_exit(0);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status));
    }
    HKEY key = nullptr;
    ASSERT_EQ(Open(HKEY_CURRENT_USER, u"Shared", &key), ERROR_SUCCESS);
    DWORD values = 0;
    RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr,
                     nullptr, nullptr, nullptr);
    // 3 * 25 = 75. A writer that saved only its own earlier view of the key would drop the others'
    // values and lower this number.
    EXPECT_EQ(values, static_cast<DWORD>(Writers * ValuesEach));
    RegCloseKey(key);
}

// A null pointer means the variable is unset, while "" means it is set but empty; the cases need
// both.
struct PathCase {
    const char* explicitPath;
    const char* config;
    const char* home;
    std::string expected;
};

class RegistryFileLocation : public ::testing::TestWithParam<PathCase> {};

void SetOrUnset(const char* name, const char* value) {
    if (value != nullptr) {
        ::setenv(name, value, 1);
    } else {
        ::unsetenv(name);
    }
}

TEST_P(RegistryFileLocation, FollowsTheEnvironment) {
    const PathCase& c = GetParam();
    // The texts are copied because setenv can invalidate what getenv returned. Later savedConfig
    // only tells whether the variable was set, and its text comes from the copy.
    std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
    std::string config = savedConfig ? savedConfig : "";
    SetOrUnset("PACELOT_REGISTRY", c.explicitPath);
    SetOrUnset("XDG_CONFIG_HOME", c.config);
    SetOrUnset("HOME", c.home);
    EXPECT_EQ(platform::registry::RegistryFilePath(), c.expected);
    ::unsetenv("PACELOT_REGISTRY");
    SetOrUnset("XDG_CONFIG_HOME", savedConfig ? config.c_str() : nullptr);
    ::setenv("HOME", savedHome.c_str(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Environment, RegistryFileLocation,
    ::testing::Values(PathCase{"/tmp/mine.reg", "/cfg", "/home/c", "/tmp/mine.reg"},
                      PathCase{nullptr, "/cfg", "/home/c", "/cfg/pacelot/registry.reg"},
                      PathCase{"", "/cfg", "/home/c", "/cfg/pacelot/registry.reg"},
                      PathCase{nullptr, "relative", "/home/c",
                               "/home/c/.config/pacelot/registry.reg"},
                      PathCase{nullptr, nullptr, "/home/c", "/home/c/.config/pacelot/registry.reg"},
                      PathCase{nullptr, nullptr, nullptr, ""}));

} // namespace
