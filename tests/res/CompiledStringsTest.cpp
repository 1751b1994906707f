// The compiled string tables against the scripts: catches texts that the resource compiler
// reads in the wrong code page (accents and umlauts) or that it cuts.

#include <gtest/gtest.h>

#include <string>

#include "platform/kernel/Conversion.h"
#include "platform/module/Module.h"
#include "tests/res/ResourceScript.h"
#include "tests/res/SourceTree.h"

namespace restest {
namespace {

struct CompiledCase {
    const char* script;
    const char* module; // in the application folder; none for the executable's own
};

const CompiledCase kCompiled[] = {
    {kEnglishScript, nullptr},
    {"res/lang/Pacelot_040C.rc", "Pacelot_040C.dll"},
    {"res/lang/Pacelot_0407.rc", "Pacelot_0407.dll"},
};

TEST(CompiledStringsTest, EveryTextComesOutAsWritten) {
    for (const CompiledCase& c : kCompiled) {
        SCOPED_TRACE(c.script);
        HMODULE module = GetModuleHandleW(nullptr);
        if (c.module != nullptr) {
            const std::string path = (ApplicationFolder() / c.module).string();
            module = LoadLibraryW(platform::kernel::FromUtf8(path).c_str());
        }
        ASSERT_NE(module, nullptr);
        for (const auto& [id, text] : ReadResourceScript(SourceRoot(), c.script).strings) {
            WCHAR buffer[256];
            const int length = LoadStringW(module, static_cast<UINT>(id), buffer, 256);
            EXPECT_EQ(std::u16string(buffer, length > 0 ? length : 0),
                      platform::kernel::FromUtf8(text))
                << "string " << id;
        }
        if (c.module != nullptr) {
            FreeLibrary(module);
        }
    }
}

} // namespace
} // namespace restest
