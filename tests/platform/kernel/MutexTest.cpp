/*
 * Checks named mutexes across processes, the private folder that backs them, and ownership within
 * one process. The fixture points XDG_RUNTIME_DIR at a fresh folder, and forked children try to
 * create a mutex of the same name and report through their exit code whether it already existed.
 * Unnamed mutexes need no folder, so the ownership tests do without the fixture.
 */
#include "platform/kernel/Kernel.h"
#include "platform/kernel/RuntimeFolder.h"

#include "tests/platform/kernel/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Each test gets its own runtime folder, so that lock files of other runs do not matter.
class NamedMutex : public testing::Test {
protected:
    // Members are initialised in the order of their declaration, so base_ must stay declared
    // before environment_, which takes its text here.
    NamedMutex() : base_(MakeBase()), environment_{{"XDG_RUNTIME_DIR", base_.c_str()}} {}
    // This body runs before the members are destroyed, so the folder is removed first and the old
    // variable comes back afterwards.
    ~NamedMutex() override { std::filesystem::remove_all(base_); }

    const std::string& Base() const { return base_; }

private:
    static std::string MakeBase() {
        // A writable array, because mkdtemp replaces the six X characters in place and returns the
        // same buffer.
        char pattern[] = "/tmp/pacelot-mutex-test-XXXXXX";
        const char* made = mkdtemp(pattern);
        EXPECT_NE(made, nullptr);
        return made != nullptr ? made : "";
    }

    std::string base_;
    ScopedEnvironment environment_;
};

constexpr const char16_t* instanceName = u"{9A6F50D7-70DF-4d5a-89DF-1A3AF9CD99BF}";

// The values travel as exit codes. Starting at 10 keeps them apart from 0 and 1, which a process
// commonly ends with for other reasons.
enum class ChildSees { Created = 10, AlreadyExists = 11, Failed = 12 };

// Runs CreateMutexW in a child process and reports what the child saw.
ChildSees CreateInChild(const char16_t* name) {
    // The child starts as a copy of this process, so it sees the same XDG_RUNTIME_DIR and
    // therefore the same folder.
    const pid_t child = fork();
    if (child == 0) {
        HANDLE mutex = CreateMutexW(nullptr, FALSE, name);
        // A mutex that already exists still gives a valid handle, so only the last error tells the
        // two successes apart. It has to be read before any other call can change it.
        const ChildSees seen = mutex == nullptr                         ? ChildSees::Failed
                               : GetLastError() == ERROR_ALREADY_EXISTS ? ChildSees::AlreadyExists
                                                                        : ChildSees::Created;
        // _exit ends the child at once, without running exit handlers or flushing copied buffers.
        // Returning instead would let the child carry on with the rest of the test run.
        _exit(static_cast<int>(seen));
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that was ended by a signal has no exit code and counts as Failed.
    return WIFEXITED(status) ? static_cast<ChildSees>(WEXITSTATUS(status)) : ChildSees::Failed;
}

} // namespace

TEST_F(NamedMutex, ASecondProcessFindsTheFirstUntilItIsClosed) {
    EXPECT_EQ(CreateInChild(instanceName), ChildSees::Created) << "the child's mutex ends with it";
    // Deliberately set to the misleading code: a fresh creation must reset it to ERROR_SUCCESS, or
    // callers would take their own new mutex for an existing one.
    SetLastError(ERROR_ALREADY_EXISTS);
    HANDLE mutex = CreateMutexW(nullptr, FALSE, instanceName);
    ASSERT_NE(mutex, nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_EQ(CreateInChild(instanceName), ChildSees::AlreadyExists);
    EXPECT_EQ(CreateInChild(u"another name"), ChildSees::Created);
    EXPECT_TRUE(CloseHandle(mutex));
    EXPECT_EQ(CreateInChild(instanceName), ChildSees::Created);
}

TEST_F(NamedMutex, ExistsWhileAnyHandleIsOpen) {
    HANDLE first = CreateMutexW(nullptr, FALSE, u"shared");
    HANDLE second = CreateMutexW(nullptr, FALSE, u"shared");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    // Both handles name one mutex but are separate values, so closing the first must leave the
    // name in existence until the second is closed too.
    EXPECT_NE(first, second);
    EXPECT_TRUE(CloseHandle(first));
    EXPECT_EQ(CreateInChild(u"shared"), ChildSees::AlreadyExists);
    EXPECT_TRUE(CloseHandle(second));
    EXPECT_EQ(CreateInChild(u"shared"), ChildSees::Created);
}

TEST_F(NamedMutex, NamesAreCaseSensitiveAndCannotLeaveTheFolder) {
    HANDLE lower = CreateMutexW(nullptr, FALSE, u"name");
    EXPECT_EQ(CreateInChild(u"NAME"), ChildSees::Created);
    // The name holds both kinds of separator and steps upwards. Used directly as a path it would
    // end up outside the folder.
    HANDLE path = CreateMutexW(nullptr, FALSE, u"../../x/..\\y");
    ASSERT_NE(path, nullptr);
    // The base folder may hold nothing but "pacelot", so a file that escaped by one level would
    // show up here.
    for (const auto& entry : std::filesystem::directory_iterator(Base())) {
        EXPECT_EQ(entry.path().filename(), "pacelot");
    }
    for (const auto& entry : std::filesystem::directory_iterator(Base() + "/pacelot")) {
        EXPECT_EQ(entry.path().filename().string().find('/'), std::string::npos);
        EXPECT_TRUE(entry.is_regular_file());
    }
    EXPECT_TRUE(CloseHandle(lower));
    EXPECT_TRUE(CloseHandle(path));
}

TEST_F(NamedMutex, TooLongANameIsRefused) {
    // 300 units are more than the 255 bytes that Linux file systems commonly allow for one file
    // name.
    const std::u16string name(300, u'a');
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(CreateMutexW(nullptr, FALSE, name.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILENAME_EXCED_RANGE));
}

TEST_F(NamedMutex, TheFolderIsPrivate) {
    ASSERT_TRUE(platform::kernel::PrivateRuntimeFolder());
    struct stat status {};
    ASSERT_EQ(stat((Base() + "/pacelot").c_str(), &status), 0);
    // The mask keeps only the permission bits, since st_mode also holds the file type.
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

TEST_F(NamedMutex, AFolderOthersCanReachIsRefused) {
    const std::string folder = Base() + "/pacelot";
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    // mkdir applies the umask, so under a umask of 077 the folder would come out as 0700 and be
    // accepted. chmod sets the intended bits regardless.
    chmod(folder.c_str(), 0755);
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(CreateMutexW(nullptr, FALSE, u"x"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(CreateMutexW(nullptr, FALSE, nullptr) != nullptr, true)
        << "an unnamed mutex needs no folder";
}

TEST_F(NamedMutex, ALinkInPlaceOfTheFolderIsRefused) {
    // The target is itself a private folder with mode 0700, so the link is the only thing left to
    // object to.
    const std::string target = Base() + "/elsewhere";
    ASSERT_EQ(mkdir(target.c_str(), 0700), 0);
    ASSERT_EQ(symlink(target.c_str(), (Base() + "/pacelot").c_str()), 0);
    EXPECT_FALSE(platform::kernel::PrivateRuntimeFolder());
    EXPECT_EQ(CreateMutexW(nullptr, FALSE, u"x"), nullptr);
}

TEST(RuntimeFolder, WithoutAUsableXdgRuntimeDirUsesAFolderOfTheUserInTmp) {
    // Unset, empty, relative and missing paths must all lead to the same folder, named after the
    // user's number.
    for (const char* runtime :
         {static_cast<const char*>(nullptr), "", "relative/path", "/nonexistent/run"}) {
        const ScopedEnvironment environment{{"XDG_RUNTIME_DIR", runtime}};
        const auto folder = platform::kernel::PrivateRuntimeFolder();
        ASSERT_TRUE(folder) << (runtime != nullptr ? runtime : "unset");
        EXPECT_EQ(*folder, "/tmp/pacelot-" + std::to_string(getuid()));
    }
}

TEST(MutexOwnership, OnlyTheOwningThreadReleasesAndOnlyAsOftenAsItOwns) {
    // TRUE makes the creating thread the owner, which counts as one acquisition.
    HANDLE owned = CreateMutexW(nullptr, TRUE, nullptr);
    ASSERT_NE(owned, nullptr);
    BOOL releasedByOther = TRUE;
    DWORD otherError = 0;
    std::thread([&] {
        releasedByOther = ReleaseMutex(owned);
        // Read inside the thread, because the last error is kept per thread and would be lost to
        // the main one.
        otherError = GetLastError();
    }).join();
    EXPECT_FALSE(releasedByOther);
    EXPECT_EQ(otherError, static_cast<DWORD>(ERROR_NOT_OWNER));
    EXPECT_TRUE(ReleaseMutex(owned));
    // The single acquisition was given back on the line before, so a second release finds no
    // owner.
    EXPECT_FALSE(ReleaseMutex(owned));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_OWNER));
    EXPECT_TRUE(CloseHandle(owned));

    HANDLE notOwned = CreateMutexW(nullptr, FALSE, nullptr);
    EXPECT_FALSE(ReleaseMutex(notOwned));
    EXPECT_TRUE(CloseHandle(notOwned));
}

TEST(MutexOwnership, ReleaseNeedsAMutexHandle) {
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(ReleaseMutex(nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}
