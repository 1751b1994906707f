// What a desktop user types and presses: names in any language into the profile and the
// tab title, Escape as "cancel" wherever the focus is, Backspace as the handheld's Back.
#include "ProgramFixture.h"

#include "platform/menu/PopupMenu.h"
#include "res/resource.h"
#include "shell/dialogs/OpenDialogList.h"
#include "system/ApplicationSettings.h"

namespace {

using Texts = std::vector<std::u16string>;

class DesktopKeysTest : public ProgramFixture {};

class TypedNameTest : public ProgramFixture, public testing::WithParamInterface<const char16_t*> {};

// Accents, ß, an apostrophe and a hyphen reach the profile, the stored defaults, the tab and
// the session's store.
TEST_P(TypedNameTest, ReachesTheProfileTheStoredDefaultsAndTheTabTitle) {
    const std::u16string name = GetParam();
    script.Press(VK_F9)
        .Type(name)
        .Call([] {
            SendDlgItemMessageW(GetTopDialogWindow(), IDC_SAVE_DEFAULTS, BM_SETCHECK, BST_CHECKED,
                                0);
        })
        .Press(VK_F1)
        .Call([&] {
            EXPECT_EQ(GetTopDialogWindow(), nullptr);
            EXPECT_EQ(Tabs(), (Texts{u"Name0", name}));
            EXPECT_EQ(std::u16string(Frame().Page(1)->Profile().name.GetBuffer()), name);
            EXPECT_EQ(
                std::u16string(ApplicationSettings::ReadString(u"OptionName", u"").GetBuffer()),
                name);
        });
    EXPECT_EQ(Run(), 0);
    // The next start takes the session up again from its store.
    script.Call([&] {
        EXPECT_EQ(Tabs(), (Texts{u"Name0", name}));
        EXPECT_EQ(std::u16string(Frame().Page(1)->Profile().name.GetBuffer()), name);
    });
    EXPECT_EQ(Run(), 0);
}

INSTANTIATE_TEST_SUITE_P(Names, TypedNameTest,
                         testing::Values(u"Hélène-Françoise d'Aubigné", u"Jürgen Groß-Weiß"));

// Escape closes whatever is open as its Cancel or Back would; the program goes on in front.
TEST_F(DesktopKeysTest, EscapeClosesTheOpenMenuOrDialog) {
    struct Case {
        const char* what;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"the Menu popup", [this] { script.Press(VK_F1); }},
        {"the Action popup", [this] { script.Press(VK_F2); }},
        {"the parameters, the focus in the name", [this] { script.Press(VK_F9); }},
        {"About", [this] { Command(ID_ABOUT); }},
        {"the language dialog", [this] { Command(ID_LANGUAGE); }},
        {"the question before quitting", [this] { Command(ID_QUIT); }},
    };
    for (const Case& c : cases) {
        c.open();
        script
            .Call([&c] {
                SCOPED_TRACE(c.what);
                EXPECT_TRUE(GetForegroundWindow() != Frame().Window() ||
                            platform::menu::OpenPopupWindow() != nullptr);
            })
            .Press(VK_DESKTOP_ESCAPE)
            .Call([&c] {
                SCOPED_TRACE(c.what);
                EXPECT_EQ(GetTopDialogWindow(), nullptr);
                EXPECT_EQ(platform::menu::OpenPopupWindow(), nullptr);
                EXPECT_EQ(GetForegroundWindow(), Frame().Window());
                EXPECT_EQ(Tabs(), Texts{u"Name0"});
            });
    }
    bool ranToTheEnd = false;
    script.Call([&] {
        EXPECT_EQ(harness.Screen().TakeSentToBackground(), 0u);
        ranToTheEnd = true;
    });
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(ranToTheEnd) << "Escape on the question quit the program";
    EXPECT_EQ(ApplicationSettings::ReadString(u"LangID", u"none"), u"none");
}

// On the main screen Escape does nothing; Backspace stays the Back key, which sends the
// program to the background.
TEST_F(DesktopKeysTest, OnTheMainScreenEscapeDoesNothingAndBackspaceSendsTheProgramBack) {
    script.Press(VK_DESKTOP_ESCAPE)
        .Call([this] {
            EXPECT_EQ(harness.Screen().TakeSentToBackground(), 0u);
            EXPECT_EQ(GetTopDialogWindow(), nullptr);
            EXPECT_EQ(Tabs(), Texts{u"Name0"});
        })
        .Press(VK_BACK)
        .Call([this] { EXPECT_EQ(harness.Screen().TakeSentToBackground(), 1u); });
    EXPECT_EQ(Run(), 0);
}

} // namespace
