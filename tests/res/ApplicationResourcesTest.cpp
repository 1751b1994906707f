// The application's resources as the build embeds and installs them: the executable's own
// English module and the language modules of the application folder.
#include "platform/gdi/Gdi.h"
#include "platform/kernel/Conversion.h"
#include "platform/module/DialogTemplate.h"
#include "platform/module/MenuBarTemplate.h"
#include "platform/module/MenuTemplate.h"
#include "platform/module/Module.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using namespace platform::module;

// A missing string makes LoadStringW return 0, so the result is empty and the caller's comparison
// fails. The 256 units include the terminator, so a text longer than 255 units arrives cut.
std::u16string String(HMODULE module, UINT id) {
    WCHAR buffer[256];
    int length = LoadStringW(module, id, buffer, 256);
    return std::u16string(buffer, static_cast<std::size_t>(length));
}

// Every module carries the same templates, each one readable.
void ExpectEveryTemplate(HMODULE module, const std::string& which) {
    for (WORD dialog : {IDD_ABOUT, IDD_TIMER_PAGE, IDD_PARAMETERS, IDD_LANGUAGE}) {
        EXPECT_TRUE(LoadDialogTemplate(module, MAKEINTRESOURCEW(dialog))) << which << dialog;
    }
    auto menu = LoadMenuTemplate(module, MAKEINTRESOURCEW(IDR_MAIN_MENU));
    // The menu is dereferenced below, so a missing one has to stop here. The assertion leaves this
    // helper only; the calling test goes on.
    ASSERT_TRUE(menu.has_value()) << which;
    auto mainBar = LoadMenuBarTemplate(module, IDR_MAIN_BAR);
    ASSERT_TRUE(mainBar.has_value()) << which;
    EXPECT_EQ(mainBar->menuId, IDR_MAIN_MENU) << which;
    for (const MenuBarButton& button : mainBar->buttons) {
        // A button's popup is an index into the menu's items: with five items, 0 to 4 pass and 5
        // fails.
        EXPECT_LT(button.popup, menu->items.size()) << which;
    }
    for (WORD bar : {IDR_PARAMETERS_BAR, IDR_LANGUAGE_BAR, IDR_ABOUT_BAR}) {
        auto dialogBar = LoadMenuBarTemplate(module, bar);
        ASSERT_TRUE(dialogBar.has_value()) << which << bar;
        EXPECT_EQ(dialogBar->menuId, 0) << which << bar;
    }
}

TEST(ExecutableResources, AreTheEmbeddedEnglishModule) {
    HMODULE executable = GetModuleHandleW(nullptr);
    EXPECT_EQ(String(executable, IDS_PRODUCT_NAME), u"Pacelot");
    EXPECT_EQ(String(nullptr, IDS_LANGUAGE_NAME), u"English");
    EXPECT_EQ(String(executable, IDS_LANGUAGE_ID), u"0409");
    ExpectEveryTemplate(executable, "executable ");
}

TEST(ExecutableResources, PlainBitmapsHaveTheirSizes) {
    struct Case {
        WORD id;
        LONG width;
        LONG height;
    };
    for (const Case& c : {Case{IDB_SPLITS_BACK, 56, 55}, Case{IDB_HEADER_FILL, 1, 20},
                          Case{IDB_HEADER_SEPARATOR, 2, 20}}) {
        // Zero sizes without LR_DEFAULTSIZE keep the resource's own size, so the checks below
        // measure the picture itself.
        auto bitmap = static_cast<HBITMAP>(
            LoadImageW(nullptr, MAKEINTRESOURCEW(c.id), IMAGE_BITMAP, 0, 0, 0));
        ASSERT_NE(bitmap, nullptr) << c.id;
        // Zeroed first, so that a failing GetObjectW leaves sizes of 0, which match no case.
        BITMAP description{};
        GetObjectW(bitmap, sizeof description, &description);
        EXPECT_EQ(description.bmWidth, c.width) << c.id;
        EXPECT_EQ(description.bmHeight, c.height) << c.id;
        DeleteObject(bitmap);
    }
}

std::filesystem::path ApplicationFolder() {
    // The environment variable, when set, wins at run time over the folder compiled into the test.
    const char* fromTest = std::getenv("PACELOT_APP_DIR");
    return fromTest != nullptr ? fromTest : PACELOT_BUILD_APP_DIR;
}

TEST(LanguageModules, EachNamesItsLanguageAndCarriesEveryTemplate) {
    int modules = 0;
    for (const auto& file : std::filesystem::directory_iterator(ApplicationFolder())) {
        std::string name = file.path().filename().string();
        // rfind from position 0 can match only at the start, which makes it a prefix test.
        if (name.rfind("Pacelot_", 0) != 0 || file.path().extension() != ".dll") {
            continue;
        }
        ++modules;
        HMODULE module = LoadLibraryW(platform::kernel::FromUtf8(file.path().string()).c_str());
        ASSERT_NE(module, nullptr) << name;
        EXPECT_EQ(String(module, IDS_PRODUCT_NAME), u"Pacelot") << name;
        // "Pacelot_" is 8 characters long, so "Pacelot_040C.dll" yields "040C", which must equal
        // the id stored inside the module.
        EXPECT_EQ(String(module, IDS_LANGUAGE_ID), platform::kernel::FromUtf8(name.substr(8, 4)))
            << name;
        EXPECT_NE(String(module, IDS_LANGUAGE_NAME), u"") << name;
        ExpectEveryTemplate(module, name + " ");
        // String returns copies, so no text read from the module is still in use when it is
        // unloaded.
        FreeLibrary(module);
    }
    // Without this count, a folder that holds no module would pass, since the loop would have
    // nothing to check.
    EXPECT_GE(modules, 2) << "the French and German modules are shipped";
}

} // namespace
