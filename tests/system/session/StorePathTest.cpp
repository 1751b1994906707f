// Where the store lives: --data, else PACELOT_DATA, else XDG_DATA_HOME, else HOME.
#include "system/session/SessionStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets or clears an environment variable for the scope and restores it after.
class ScopedEnvironment {
public:
    // A null value clears the variable. The previous text is copied because setenv may invalidate
    // the pointer that getenv returned.
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* previous = std::getenv(name)) {
            previous_ = previous;
        }
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnvironment() { previous_ ? setenv(name_, previous_->c_str(), 1) : unsetenv(name_); }
    // A copy would restore the variable a second time, possibly after a later change.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object; string literals do.
    const char* name_;
    // No value means the variable was not set, which differs from being set to an empty text.
    std::optional<std::string> previous_;
};

// A null data, xdg or home leaves that variable unset for the case.
struct PathCase {
    const char* label;
    const char* data;
    const char* xdg;
    const char* home;
    const char* path;
};

class StorePath : public ::testing::TestWithParam<PathCase> {};

TEST_P(StorePath, FollowsTheFirstThatIsSet) {
    ScopedEnvironment data("PACELOT_DATA", GetParam().data);
    ScopedEnvironment xdg("XDG_DATA_HOME", GetParam().xdg);
    ScopedEnvironment home("HOME", GetParam().home);
    EXPECT_EQ(SessionStore::DefaultPath(), GetParam().path);
    // Given while the variables are still set, to show that the command line outranks them.
    SessionStore::SetCommandLinePath("/given/s.db");
    EXPECT_EQ(SessionStore::DefaultPath(), "/given/s.db");
    // The path is static state that outlives the test; left in place, it would answer the next
    // case's first check.
    SessionStore::SetCommandLinePath("");
}

// The labels become part of the test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Environment, StorePath,
                         ::testing::Values(PathCase{"Data", "/d/mine.db", "/x", "/h", "/d/mine.db"},
                                           PathCase{"Xdg", nullptr, "/x", "/h",
                                                    "/x/pacelot/sessions.db"},
                                           PathCase{"RelativeXdgIsIgnored", nullptr, "rel", "/h",
                                                    "/h/.local/share/pacelot/sessions.db"},
                                           PathCase{"EmptyDataIsUnset", "", "", "/h",
                                                    "/h/.local/share/pacelot/sessions.db"},
                                           PathCase{"Nothing", nullptr, nullptr, nullptr, ""}),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
