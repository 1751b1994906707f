// What the text library does when a result cannot be had: memory that runs out, and a
// composite format whose output would be longer than any String.
#include "tests/support/runtime/ClassLibraryTesting.h"
#include "text/Array.h"
#include "text/Box.h"
#include "text/String.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <new>
#include <sys/resource.h>

using testsupport::ThrowsMessage;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kAddressSanitizer = false;
#endif

struct AllocationCase {
    const char* label;
    std::function<void()> allocate; // asks for some 4 GB
};

void PrintTo(const AllocationCase& c, std::ostream* out) {
    *out << c.label;
}

class AllocationFailureDeathTest : public testing::TestWithParam<AllocationCase> {};

// Ends the process with 0 only when the allocation fails with std::bad_alloc in an address
// space far too small for it.
[[noreturn]] void AllocateInSmallAddressSpace(const std::function<void()>& allocate) {
    constexpr rlim_t kLimit = 1UL << 30;
    rlimit limit{kLimit, kLimit};
    setrlimit(RLIMIT_AS, &limit);
    try {
        allocate();
    } catch (const std::bad_alloc&) {
        std::_Exit(0);
    }
    std::_Exit(1);
}

TEST_P(AllocationFailureDeathTest, ThrowsBadAlloc) {
    if (kAddressSanitizer) {
        GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
    }
    EXPECT_EXIT(AllocateInSmallAddressSpace(GetParam().allocate), testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(
    Allocations, AllocationFailureDeathTest,
    testing::Values(AllocationCase{"PadLeft", [] { String(u"x").PadLeft(INT_MAX); }},
                    AllocationCase{"String", [] { String(u' ', INT_MAX); }},
                    AllocationCase{"Array", [] { Array<WCHAR> characters(INT_MAX); }},
                    AllocationCase{"WidestAlignment",
                                   [] { String::Format(u"{0,2147483647}", Box(u"x")); }}),
    [](const auto& info) { return std::string(info.param.label); });

// Each is refused before anything of that size is allocated.
TEST(CompositeFormat, RefusesAnOutputLongerThanTheLongestString) {
    const std::function<String()> formats[] = {
        [] { return String::Format(u"a{0,2147483647}", Box(u"x")); },
        [] { return String::Format(u"a{0,-2147483648}", Box(u"x")); },
        [] { return String::Format(u"{0}{1,2147483647}", Box(u"ab"), Box(u"c")); },
    };
    for (const auto& format : formats) {
        EXPECT_TRUE(ThrowsMessage(format, u"Format specifier error."));
    }
}

} // namespace
