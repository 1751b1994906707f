// Whatever a page or a dialog makes of the platform goes with it: a coach who opens and
// closes tabs and dialogs all day long must not see the program grow. Each case opens and
// closes one thing on a running program and compares the platform's live GDI objects,
// device contexts, windows and timers before and after.
#include "ProgramFixture.h"

#include "res/resource.h"

#include <memory>
#include <optional>
#include <vector>

namespace {

using platform::harness::CountLiveResources;
using platform::harness::LiveResources;
using platform::harness::Script;

class LeakTest : public ProgramFixture {
protected:
    // Counts what is alive now, and again after the steps the test queues meanwhile.
    void Mark() {
        script.Call([before = before_] { *before = CountLiveResources(); });
    }
    void ExpectBackToMark() {
        script.Call([before = before_] {
            EXPECT_EQ(CountLiveResources(), *before) << "left alive after it closed";
        });
    }

private:
    std::shared_ptr<LiveResources> before_ = std::make_shared<LiveResources>();
};

// A page with splits in its list, closed again; the second page's tab strip stays.
TEST_F(LeakTest, NothingOutlivesAClosedPage) {
    AddAcceptedPage();
    Mark();
    AddAcceptedPage().Press('1').Advance(1200).Press('3').Press('3').Press('2');
    Command(ID_CLOSE_TAB);
    ExpectBackToMark();
    EXPECT_EQ(Run(), 0);
}

struct DialogCase {
    const char* what;
    std::optional<UINT> command; // sent first, as the menu would
    std::vector<UINT> keys;      // then pressed, the last one closing what opened
};

class DialogLeakTest : public LeakTest, public testing::WithParamInterface<DialogCase> {};

TEST_P(DialogLeakTest, NothingOutlivesAClosedDialog) {
    Mark();
    if (GetParam().command) {
        Command(*GetParam().command);
    }
    for (UINT key : GetParam().keys) {
        script.Press(key);
    }
    ExpectBackToMark();
    EXPECT_EQ(Run(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Closed, DialogLeakTest,
    testing::Values(DialogCase{"About", ID_ABOUT, {VK_ESCAPE}},
                    DialogCase{"Parameters", ID_PARAMETERS, {VK_F1}},
                    DialogCase{"CancelledNewPage", std::nullopt, {VK_F9, VK_F2}},
                    DialogCase{"Language", ID_LANGUAGE, {VK_F1}},
                    DialogCase{"QuitQuestion", ID_QUIT, {VK_F2}},
                    DialogCase{"SoftKeyMenu", std::nullopt, {VK_F2, VK_ESCAPE}}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
