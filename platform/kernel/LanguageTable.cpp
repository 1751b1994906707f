/*
 * Finds the language id for a POSIX locale name in two passes over one table, first by language
 * and territory, then by language alone. FirstSetVariable picks the environment variable to read
 * such a name from, in the caller's order of priority.
 */
#include "platform/kernel/LanguageTable.h"

#include <cstdlib>

namespace platform::kernel {

namespace {

struct LanguageRow {
    const char* name; // language_TERRITORY; each language's main country comes first
    LANGID id;
};

constexpr LanguageRow languages[] = {
    {"en_US", 0x0409}, {"en_GB", 0x0809}, {"en_AU", 0x0C09}, {"en_CA", 0x1009}, {"en_IE", 0x1809},
    {"fr_FR", 0x040C}, {"fr_BE", 0x080C}, {"fr_CA", 0x0C0C}, {"fr_CH", 0x100C}, {"fr_LU", 0x140C},
    {"de_DE", 0x0407}, {"de_CH", 0x0807}, {"de_AT", 0x0C07}, {"de_LU", 0x1007}, {"es_ES", 0x0C0A},
    {"es_MX", 0x080A}, {"it_IT", 0x0410}, {"it_CH", 0x0810}, {"nl_NL", 0x0413}, {"nl_BE", 0x0813},
    {"pt_PT", 0x0816}, {"pt_BR", 0x0416}, {"sv_SE", 0x041D}, {"da_DK", 0x0406}, {"nb_NO", 0x0414},
    {"fi_FI", 0x040B}, {"pl_PL", 0x0415}, {"cs_CZ", 0x0405}, {"hu_HU", 0x040E}, {"ru_RU", 0x0419},
    {"tr_TR", 0x041F}, {"el_GR", 0x0408}, {"ja_JP", 0x0411}, {"ko_KR", 0x0412}, {"zh_CN", 0x0804},
    {"zh_TW", 0x0404},
};

constexpr LANGID englishUnitedStates = 0x0409;

// "fr_FR.UTF-8@euro" without its code set and modifier: "fr_FR".
std::string_view LanguageAndTerritory(std::string_view localeName) {
    // Without either mark the search gives npos, and substr then keeps the whole name.
    return localeName.substr(0, localeName.find_first_of(".@"));
}

} // namespace

LANGID LanguageOfLocaleName(std::string_view localeName) {
    const std::string_view wanted = LanguageAndTerritory(localeName);
    // A bare "fr" stays whole; it equals no row in the first pass and is resolved by the second.
    const std::string_view language = wanted.substr(0, wanted.find('_'));
    for (const LanguageRow& row : languages) {
        if (row.name == wanted) {
            return row.id;
        }
    }
    // "de_LI" has no row, so "de" takes the first German one, de_DE, and gives 0x0407. Reordering
    // the rows of a language changes this result.
    for (const LanguageRow& row : languages) {
        const std::string_view rowName(row.name);
        if (rowName.substr(0, rowName.find('_')) == language) {
            return row.id;
        }
    }
    // An empty name, "C" and "POSIX" also end here, as they match no row.
    return englishUnitedStates;
}

std::string FirstSetVariable(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const char* value = std::getenv(name);
        if (value != nullptr && value[0] != '\0') {
            return value;
        }
    }
    return "";
}

bool IsNeutralLocaleName(std::string_view localeName) {
    const std::string_view base = LanguageAndTerritory(localeName);
    return base.empty() || base == "C" || base == "POSIX";
}

} // namespace platform::kernel
