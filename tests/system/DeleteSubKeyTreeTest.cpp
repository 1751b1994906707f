/*
 * Checks that deleting a registry sub-key takes everything below it, leaves its neighbours and
 * parents alone, and comes back even when nothing can be deleted. The tests build small trees
 * through the fixture's key and then look for the paths with the registry API itself. One test
 * lowers a limit of the whole process and has to restore it before it checks anything.
 */
#include "tests/system/SettingsRegistry.h"

#include <csignal>
#include <sys/resource.h>

using systemtesting::SettingsKeyTest;

namespace {

class DeleteSubKeyTreeTest : public SettingsKeyTest {
protected:
    // Opens the full path below the settings key directly, so the answer does not rest on the key
    // methods being tested.
    bool Exists(const WCHAR* path) {
        HKEY found = nullptr;
        if (RegOpenKeyExW(HKEY_LOCAL_MACHINE,
                          (String(ApplicationSettings::KeyPath) + u"\\" + path).GetBuffer(), 0,
                          KEY_READ, &found) != ERROR_SUCCESS) {
            return false;
        }
        RegCloseKey(found);
        return true;
    }
};

TEST_F(DeleteSubKeyTreeTest, AMissingKeyIsNoError) {
    key_->DeleteSubKeyTree(u"Nothing");
    key_->DeleteSubKeyTree(u"Nothing\\Below");
    EXPECT_EQ(key_->SubKeyCount(), 0u);
}

TEST_F(DeleteSubKeyTreeTest, RemovesTheWholeTreeAndNothingBeside) {
    key_->CreateSubKey(u"Tree\\One\\Two\\Three")->SetLong(u"deep", 1);
    key_->CreateSubKey(u"Tree\\Other")->SetString(u"v", u"x");
    key_->CreateSubKey(u"Tree")->SetLong(u"top", 2);
    // This name begins with the text "Tree", so a delete that matched by prefix would take it as
    // well.
    key_->CreateSubKey(u"Treehouse\\Kept");
    key_->DeleteSubKeyTree(u"Tree");
    EXPECT_FALSE(Exists(u"Tree"));
    EXPECT_TRUE(Exists(u"Treehouse\\Kept"));
    EXPECT_EQ(key_->SubKeyCount(), 1u);
}

TEST_F(DeleteSubKeyTreeTest, ANestedPathRemovesOnlyItsLastKey) {
    key_->CreateSubKey(u"A\\B\\C");
    key_->DeleteSubKeyTree(u"A\\B");
    EXPECT_TRUE(Exists(u"A"));
    EXPECT_FALSE(Exists(u"A\\B"));
}

// While the process may write no file larger than a few bytes, the registry refuses every
// change; the delete must give up instead of meeting the same sub-key for ever.
TEST_F(DeleteSubKeyTreeTest, GivesUpQuietlyWhenTheSystemRefusesToDelete) {
    key_->CreateSubKey(u"Tree\\One\\Two");
    key_->CreateSubKey(u"Tree\\Three");
    key_->SetString(u"padding", String(u'p', 200));

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Exceeding the file size limit raises SIGXFSZ, which ends the process by default; when it is
    // ignored, the write just fails.
    auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    // Only the soft limit is lowered, because an unprivileged process could not raise the hard
    // limit again.
    tiny.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
    key_->DeleteSubKeyTree(u"Tree");
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);

    EXPECT_TRUE(Exists(u"Tree\\One\\Two"));
    EXPECT_TRUE(Exists(u"Tree\\Three"));
    // With the limit restored the same call succeeds, so the refusal came from the limit and not
    // from the tree.
    key_->DeleteSubKeyTree(u"Tree");
    EXPECT_FALSE(Exists(u"Tree"));
}

} // namespace
