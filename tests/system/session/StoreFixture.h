// A store in a fresh folder, with message texts that show which message was given and what
// filled its places.
#pragma once

#include "system/session/SessionStore.h"
#include "tests/platform/files/TempFolder.h"
#include "tests/support/runtime/ClassLibraryTesting.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace storetesting {

// Each text keeps its %1 and %2 marks, so a test can check both the chosen message and the order
// of its arguments.
inline String MessageText(StoreMessage message) {
    switch (message) {
    case StoreMessage::MovedAside:
        return u"moved %1 to %2";
    case StoreMessage::CannotMoveAside:
        return u"cannot move %1: %2";
    case StoreMessage::NewerVersion:
        return u"newer %1";
    case StoreMessage::CannotOpen:
        return u"cannot open %1: %2";
    case StoreMessage::CannotWrite:
        return u"cannot write %1: %2";
    case StoreMessage::CannotRead:
        return u"cannot read %1: %2";
    case StoreMessage::CauseLocked:
        return u"locked";
    case StoreMessage::CauseFull:
        return u"full";
    case StoreMessage::CauseReadOnly:
        return u"read-only";
    }
    // Reached only for a value outside the listed enumerators.
    return u"?";
}

// The numbers all differ, so a field stored or read in another's place shows up in a comparison.
inline ProfileRecord Profile(const String& name) {
    ProfileRecord profile;
    profile.name = name;
    profile.isMan = false;
    profile.age = 31;
    profile.height = 172;
    profile.heightUnit = 1;
    profile.weight = 64;
    profile.weightUnit = 2;
    profile.restRate = 58;
    profile.workRate = 160;
    profile.showMode = 3;
    return profile;
}

// The offset travels beside the instant and does not shift it: At(90) is 1767596490000 with offset
// 60.
inline WallTime At(LONGLONG seconds, LONG offsetMinutes = 60) {
    // 2026-01-05 07:00:00 UTC plus the seconds.
    return WallTime{1767596400000LL + seconds * 1000, offsetMinutes};
}

class StoreTest : public ::testing::Test {
protected:
    std::string Path() const { return (folder_ / "data" / "sessions.db").string(); }
    // Leaves the store unopened, so a test can call Open itself and examine a failure.
    std::unique_ptr<SessionStore> NewStore(int busyTimeoutMs = 20) {
        return std::make_unique<SessionStore>(MessageText, busyTimeoutMs);
    }
    // A store opened on Path(), expected to open cleanly.
    std::unique_ptr<SessionStore> OpenStore(int busyTimeoutMs = 20) {
        auto store = NewStore(busyTimeoutMs);
        OpenResult result = store->Open(Path());
        // EXPECT rather than ASSERT, because ASSERT needs a void function; the store is returned
        // even if opening failed.
        EXPECT_EQ(result.kind, OpenResult::Kind::Ok) << Utf8(result.message);
        return store;
    }

    // GoogleTest builds a new fixture for each test, so no test sees another's database.
    platform::testing::TempFolder folder_;
};

} // namespace storetesting
