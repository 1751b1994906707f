// Damaged language modules: every copy either loads and reads as the module it was, or is
// passed over for the executable. Run under the sanitizers, this shows that no length or
// offset of a module, a picture or a template is trusted before it is checked.
#include "platform/gdi/Gdi.h"
#include "platform/module/DialogTemplate.h"
#include "platform/module/MenuBarTemplate.h"
#include "platform/module/MenuTemplate.h"
#include "tests/resources/LanguageFolder.h"

namespace resourcestesting {
namespace {

class DamagedModule : public LanguageFolder {
protected:
    void SetUp() override {
        LanguageFolder::SetUp();
        StoreLanguage(u"040C");
    }

    // Installs the damaged copy as the French module and uses whatever the manager chose.
    void ChooseFrom(const std::string& bytes) {
        InstallBytes(file::French, bytes);
        ResourceManager::Reload();
        if (ResourceManager::ResourceModule() != GetModuleHandleW(nullptr)) {
            EXPECT_TRUE(resources::SameIgnoringCase(ChosenId(), u"040C"));
        }
        for (UINT id : {1u, 5u, 6u, 40077u, 40080u}) {
            EXPECT_FALSE(ResourceManager::GetString(id).IsEmpty());
        }
        for (UINT id : {174u, 175u, 183u}) {
            if (HBITMAP bitmap = ResourceManager::LoadCompressedBitmap(id, u"PNG_BITMAP")) {
                DeleteObject(bitmap);
            }
        }
        if (HANDLE bitmap =
                ResourceManager::LoadImage(MAKEINTRESOURCEW(152), IMAGE_BITMAP, 0, 0, 0)) {
            DeleteObject(static_cast<HBITMAP>(bitmap));
        }
        ReadTemplates(ProcessResourceModule::Get());
        ResourceManager::ReleaseCurrent();
        // Removed rather than overwritten: truncating a file in place makes the file system
        // flush it, which would make these tests slow.
        std::filesystem::remove(folder_ / file::French);
    }

    static void ReadTemplates(HINSTANCE module) {
        for (WORD dialog : {106, 110, 130, 138}) {
            platform::module::LoadDialogTemplate(module, MAKEINTRESOURCEW(dialog));
        }
        for (WORD bar : {101, 141}) {
            platform::module::LoadMenuBarTemplate(module, bar);
        }
        platform::module::LoadMenuTemplate(module, MAKEINTRESOURCEW(102));
    }

    static std::string Bytes(const std::filesystem::path& path) {
        return platform::testing::ReadText(path);
    }
};

TEST_F(DamagedModule, EveryTruncationIsReadOrPassedOver) {
    const std::string module = Bytes(TestModule(file::French));
    for (std::size_t size = 0; size < module.size(); ++size) {
        ChooseFrom(module.substr(0, size));
    }
}

TEST_F(DamagedModule, EveryChangedByteIsReadOrPassedOver) {
    const std::string module = Bytes(TestModule(file::French));
    for (std::size_t at = 0; at < module.size(); ++at) {
        std::string damaged = module;
        damaged[at] = static_cast<char>(damaged[at] ^ 0xA5);
        ChooseFrom(damaged);
    }
}

TEST_F(DamagedModule, ChangedBytesOfAShippedModuleWithTemplatesAreReadOrPassedOver) {
    const std::string module = Bytes(PACELOT_BUILD_APP_DIR "/Pacelot_040C.dll");
    // Every byte of the headers and the resource directory, then a sample of the data.
    for (std::size_t at = 0; at < module.size(); at += at < 4096 ? 1 : 61) {
        std::string damaged = module;
        damaged[at] = static_cast<char>(damaged[at] ^ 0xFF);
        ChooseFrom(damaged);
    }
}

} // namespace
} // namespace resourcestesting
