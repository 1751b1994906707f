/*
 * Compares the language scripts as text, without compiling them. Each script is parsed into a
 * ResourceScript, and the parameterized tests run once for each row of the language table: they
 * check its identity strings, its set of text ids, its structure against the English script and
 * the layout of its menu bars. The English script is a row too, so it passes through the same
 * checks. Two plain tests follow, one for the controls that the English dialogs must hold and one
 * for input that the reader must refuse.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "tests/res/ResourceScript.h"
#include "tests/res/SourceTree.h"

namespace restest {
namespace {

struct LanguageCase {
    const char* script;
    const char* id; // string 6, also in the module's file name
    const char* name;
};

const LanguageCase kLanguages[] = {
    {kEnglishScript, "0409", "English"},
    {"res/lang/Pacelot_040C.rc", "040C", "Français"},
    {"res/lang/Pacelot_0407.rc", "0407", "Deutsch"},
};

// GoogleTest finds this by argument-dependent lookup and names the script in its messages instead
// of dumping the struct's bytes.
void PrintTo(const LanguageCase& language, std::ostream* out) {
    *out << language.script;
}

// Every text number the program loads.
const long kStringIds[] = {
    1, 4, 5, 6, 40013, 40027, 40038, 40041, 40042, 40043, 40044, 40045, 40058, 40059, 40077, 40078,
    40079, 40080, 40081, 40084, 40085, 40086, 40087, 40090, 40091, 40092, 40093, 40094, 40095,
    40096, 40097, 40098, 40099, 40100, 40101, 40102, 40103,
    // what the settings file could not do
    41050, 41051, 41052,
    // the session store and the command line
    41100, 41101, 41102, 41103, 41104, 41105, 41106, 41107, 41110, 41111, 41112, 41113, 41114,
    41115, 41116, 41117, 41118, 41119, 41120, 41121, 41122, 41123, 41124,
    // the results export
    41151, 41152,
    // the desktop
    41200,
    // the overview and Start all
    41350, 41351, 41352, 41353,
    // count-downs, clocks and their alarms
    41400, 41401, 41402, 41403, 41404, 41405, 41406, 41407, 41408};

// Works on a map with any value type, so strings, dialogs and RCDATA can all be compared with a
// plain set of ids.
template <class Map> std::set<long> Keys(const Map& map) {
    std::set<long> keys;
    for (const auto& entry : map) {
        keys.insert(entry.first);
    }
    return keys;
}

class LanguageScriptsTest : public ::testing::TestWithParam<LanguageCase> {
protected:
    static const ResourceScript& English() {
        // A function-local static, so the English script is parsed once, at the first use, and
        // then shared by the tests.
        static const ResourceScript english = ReadResourceScript(SourceRoot(), kEnglishScript);
        return english;
    }
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can already be
    // used in this initializer.
    ResourceScript script_ = ReadResourceScript(SourceRoot(), GetParam().script);
};

TEST_P(LanguageScriptsTest, IdentifiesItselfAsAModuleOfItsLanguage) {
    EXPECT_EQ(script_.strings.at(1), "Pacelot");
    EXPECT_EQ(script_.strings.at(5), GetParam().name);
    EXPECT_EQ(script_.strings.at(6), GetParam().id);
    const std::string file = GetParam().script;
    if (file != kEnglishScript) {
        EXPECT_NE(file.find(std::string("Pacelot_") + GetParam().id + ".rc"), std::string::npos);
    }
}

TEST_P(LanguageScriptsTest, HasEveryTextAndNoEmptyOne) {
    // Equality works both ways: a missing text fails, and so does one that is not in the list, so
    // a new string has to be added there too.
    EXPECT_EQ(Keys(script_.strings), std::set<long>(std::begin(kStringIds), std::end(kStringIds)));
    for (const auto& [id, text] : script_.strings) {
        EXPECT_FALSE(text.empty()) << "string " << id << " is empty and would count as missing";
        // The size is in UTF-8 bytes. A UTF-16 unit takes at most three of them, so a text of 255
        // units never exceeds 765 bytes.
        EXPECT_LE(text.size(), 255u * 3) << "string " << id << " is longer than a load allows";
    }
}

TEST_P(LanguageScriptsTest, HasTheSameDialogsMenusAndBarsAsEnglish) {
    EXPECT_EQ(script_.dialogs, English().dialogs);
    // Menu commands and RCDATA words are vectors, so their order must match as well; dialogs hold
    // sets of control ids, where order does not count.
    EXPECT_EQ(script_.menuItems, English().menuItems);
    EXPECT_EQ(script_.rcdata, English().rcdata);
    EXPECT_EQ(script_.files, English().files);
}

TEST_P(LanguageScriptsTest, MenuBarsAreWellFormedAndTheirTextsExist) {
    const std::set<long> bars = {101, 127, 141, 40009, 41310};
    EXPECT_EQ(Keys(script_.rcdata), bars);
    for (const auto& [id, words] : script_.rcdata) {
        SCOPED_TRACE(id);
        ASSERT_GE(words.size(), 2u);
        // Word 0 is the menu id, word 1 the number of buttons, and each button takes seven words:
        // three buttons make 2 + 7 * 3 = 23. The assertion also keeps the indexes in the loop
        // below within the vector.
        ASSERT_EQ(words.size(), 2 + 7 * std::size_t(words[1]));
        // A bar with menu id 0 has no menu to look up.
        if (words[0] != 0) {
            EXPECT_TRUE(script_.menuItems.count(words[0])) << "the bar names a missing menu";
        }
        for (std::size_t b = 2; b < words.size(); b += 7) {
            EXPECT_TRUE(script_.strings.count(words[b + 4])) << "button text " << words[b + 4];
            for (std::size_t w = b; w < b + 7; ++w) {
                EXPECT_LE(words[w], 0xFFFF) << "does not fit a word";
            }
        }
    }
}

// The suffix must be unique and made of letters, digits or underscores, so the id serves:
// "Lang040C".
INSTANTIATE_TEST_SUITE_P(Languages, LanguageScriptsTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string("Lang") + info.param.id; });

// The controls the program looks up by number in each dialog.
TEST(DialogTemplatesTest, HoldEveryControlTheProgramUses) {
    const ResourceScript english = ReadResourceScript(SourceRoot(), kEnglishScript);
    const std::map<long, std::set<long>> required = {
        {106, {1018, 1042, 1044}},
        {110, {1004, 1005, 1024}},
        {130,
         {1000, 1002, 1008, 1010, 1011, 1012, 1029, 1030, 1031, 1032, 1033, 1034, 1035, 1036,
          1049}},
        {138, {1010, 1024, 1043, 1049}},
        {41320, {41330, 41331, 1049}},
        {41430, {1049, 41424, 41425, 41426, 41440, 41441, 41442}},
    };
    EXPECT_EQ(Keys(english.dialogs), Keys(required));
    for (const auto& [dialog, controls] : required) {
        const std::set<long>& present = english.dialogs.at(dialog);
        // The dialog may hold more controls than the required ones. std::includes needs sorted
        // ranges, which std::set provides.
        EXPECT_TRUE(std::includes(present.begin(), present.end(), controls.begin(), controls.end()))
            << "dialog " << dialog;
    }
}

TEST(ResourceScriptTest, RefusesWhatItCannotRead) {
    EXPECT_THROW(ReadResourceScript(SourceRoot(), "res/missing.rc"), std::runtime_error);
    EXPECT_THROW(ReadResourceScript(SourceRoot(), "res/help/help_0409.htm"), std::runtime_error);
}

} // namespace
} // namespace restest
