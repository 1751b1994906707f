// Whatever a page or a dialog makes of the platform goes with it: a coach who opens and
// closes tabs and dialogs all day long must not see the program grow. Each case opens and
// closes one thing on a running program and compares the platform's live GDI objects,
// device contexts, windows and timers before and after.
#include "ProgramFixture.h"

#include "res/resource.h"

#include <memory>

namespace {

using platform::harness::CountLiveResources;
using platform::harness::LiveResources;
using platform::harness::Script;

class LeakTest;

struct LeakCase {
    const char* what;
    // Brings the program to where the case starts (not counted).
    void (*prepare)(LeakTest&);
    // Opens the thing and closes it again.
    void (*cycle)(LeakTest&);
};

class LeakTest : public ProgramFixture, public testing::WithParamInterface<LeakCase> {
public:
    Script& Steps() { return script; }
    using ProgramFixture::AddAcceptedPage;
    using ProgramFixture::Command;
};

void Nothing(LeakTest&) {}

void SecondPage(LeakTest& test) {
    test.AddAcceptedPage();
}

void PageWithSplits(LeakTest& test) {
    test.AddAcceptedPage().Press('1').Advance(1200).Press('3').Press('3').Press('2');
    test.Command(ID_CLOSE_TAB);
}

void About(LeakTest& test) {
    test.Command(ID_ABOUT).Press(VK_ESCAPE);
}

void Parameters(LeakTest& test) {
    test.Command(ID_PARAMETERS).Press(VK_F1);
}

void CancelledNewPage(LeakTest& test) {
    test.Steps().Press(VK_F9).Press(VK_F2);
}

void Language(LeakTest& test) {
    test.Command(ID_LANGUAGE).Press(VK_F1);
}

void QuitQuestion(LeakTest& test) {
    test.Command(ID_QUIT).Press(VK_F2);
}

void SoftKeyMenu(LeakTest& test) {
    test.Steps().Press(VK_F2).Press(VK_ESCAPE);
}

TEST_P(LeakTest, NothingOutlivesWhatWasClosed) {
    GetParam().prepare(*this);
    auto before = std::make_shared<LiveResources>();
    script.Call([before] { *before = CountLiveResources(); });
    GetParam().cycle(*this);
    script.Call(
        [before] { EXPECT_EQ(CountLiveResources(), *before) << "left alive after it closed"; });
    EXPECT_EQ(Run(), 0);
}

INSTANTIATE_TEST_SUITE_P(Closed, LeakTest,
                         testing::Values(LeakCase{"Page", &SecondPage, &PageWithSplits},
                                         LeakCase{"AboutDialog", &Nothing, &About},
                                         LeakCase{"ParametersDialog", &Nothing, &Parameters},
                                         LeakCase{"CancelledNewPage", &Nothing, &CancelledNewPage},
                                         LeakCase{"LanguageDialog", &Nothing, &Language},
                                         LeakCase{"QuitQuestion", &Nothing, &QuitQuestion},
                                         LeakCase{"SoftKeyMenu", &Nothing, &SoftKeyMenu}),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
