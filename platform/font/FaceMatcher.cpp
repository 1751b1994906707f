/*
 * Turns a face name, weight and slant into a font file by asking fontconfig, and lists the paths
 * that such an answer depends on. MatchFace and MatchDependencies both go through StartFontconfig,
 * which initialises the library once; if that failed, they return nothing and an empty list. A
 * match for the requested name counts only when the pattern found carries that name, and otherwise
 * a second match asks for the default sans.
 */
#include "platform/font/FaceMatcher.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <memory>

namespace platform::font {

namespace {

constexpr std::string_view kNarrowFace = "Nina";
constexpr std::string_view kCondensedSans = "DejaVu Sans Condensed";
constexpr std::string_view kDefaultSans = "sans-serif";

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

// Compares byte by byte without regard to case, so "nina" equals "Nina". The bytes are taken as
// unsigned char because tolower is undefined for negative values other than EOF.
bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// The pointer is valid only while the string it came from lives unchanged.
const FcChar8* AsFcString(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

// True when one of the matched pattern's family names is the one asked for.
bool HasFamily(const FcPattern* matched, std::string_view family) {
    FcChar8* name = nullptr;
    // A pattern can hold several family names, so the index runs until fontconfig has no more.
    // Each name belongs to the pattern and is not freed here.
    for (int i = 0; FcPatternGetString(matched, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (SameName(reinterpret_cast<const char*>(name), family)) {
            return true;
        }
    }
    return false;
}

PatternPtr Match(const std::string& family, Weight weight, Slant slant) {
    PatternPtr pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, AsFcString(family));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT,
                        weight == Weight::Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT,
                        slant == Slant::Italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
    // FcFontMatch expects both substitutions to have run: first the configuration's rules, then
    // the defaults for whatever is still unset.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    // The result is a new pattern that the caller owns. It can be null, which MatchFace and FileOf
    // both check.
    return PatternPtr(FcFontMatch(nullptr, pattern.get(), &result));
}

std::optional<FaceFile> FileOf(const FcPattern* matched) {
    FcChar8* path = nullptr;
    // The path points into the pattern, so FaceFile takes a copy that outlives it.
    if (matched == nullptr || FcPatternGetString(matched, FC_FILE, 0, &path) != FcResultMatch) {
        return std::nullopt;
    }
    int index = 0;
    // The result is ignored on purpose: a pattern without an index leaves 0, the first face of the
    // file.
    FcPatternGetInteger(matched, FC_INDEX, 0, &index);
    return FaceFile{reinterpret_cast<const char*>(path), index};
}

// Fontconfig starts on the first match and is shut down at exit, so that its caches are
// freed rather than left to the leak checker.
class FontconfigSession {
public:
    FontconfigSession() : started_(FcInit() == FcTrue) {}
    ~FontconfigSession() {
        if (started_) {
            FcFini();
        }
    }
    FontconfigSession(const FontconfigSession&) = delete;
    FontconfigSession& operator=(const FontconfigSession&) = delete;
    bool Started() const { return started_; }

private:
    bool started_;
};

bool StartFontconfig() {
    // Built on the first call and destroyed at exit. A failed start is remembered too, so later
    // calls return false without trying again.
    static const FontconfigSession session;
    return session.Started();
}

// Takes over the list: the strings are copied before FcStrListDone releases it.
void AddAll(FcStrList* list, std::vector<std::string>& paths) {
    while (FcChar8* path = FcStrListNext(list)) {
        paths.emplace_back(reinterpret_cast<const char*>(path));
    }
    FcStrListDone(list);
}

// The user's configuration as Debian's fontconfig looks for it; absent ones count too, so
// that making one later is a change.
void AddUserConfiguration(std::vector<std::string>& paths) {
    const char* home = std::getenv("HOME");
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // XDG_CONFIG_HOME counts only when it is an absolute path. With "conf" there and HOME set to
    // "/home/u", the folder is "/home/u/.config"; with neither usable it stays empty and its three
    // paths are left out.
    std::string configHome = config != nullptr && config[0] == '/' ? config
                             : home != nullptr                     ? std::string(home) + "/.config"
                                                                   : std::string();
    if (!configHome.empty()) {
        for (const char* name : {"/fontconfig", "/fontconfig/fonts.conf", "/fontconfig/conf.d"}) {
            paths.push_back(configHome + name);
        }
    }
    if (home != nullptr) {
        paths.push_back(std::string(home) + "/.fonts.conf");
        paths.push_back(std::string(home) + "/.fonts.conf.d");
    }
}

} // namespace

int FontconfigVersion() {
    return FcGetVersion();
}

// MatchCache writes these into the head of its file in this order and compares that head as text,
// so adding, removing or reordering names makes files already kept count as out of date.
const std::vector<const char*>& MatchVariables() {
    static const std::vector<const char*> variables = {"FONTCONFIG_FILE",
                                                       "FONTCONFIG_PATH",
                                                       "FONTCONFIG_SYSROOT",
                                                       "FC_LANG",
                                                       "LC_ALL",
                                                       "LC_CTYPE",
                                                       "LANG",
                                                       "HOME",
                                                       "XDG_CONFIG_HOME",
                                                       "XDG_DATA_HOME",
                                                       "XDG_CACHE_HOME"};
    return variables;
}

std::vector<std::string> MatchDependencies() {
    std::vector<std::string> paths;
    if (!StartFontconfig()) {
        return paths;
    }
    // The current configuration stays fontconfig's own and must not be destroyed here.
    FcConfig* config = FcConfigGetCurrent();
    AddAll(FcConfigGetConfigFiles(config), paths);
    AddAll(FcConfigGetConfigDirs(config), paths);
    AddAll(FcConfigGetFontDirs(config), paths);
    AddAll(FcConfigGetCacheDirs(config), paths);
    AddUserConfiguration(paths);
    return paths;
}

std::optional<FaceFile> MatchFace(std::string_view family, Weight weight, Slant slant) {
    if (!StartFontconfig()) {
        return std::nullopt;
    }
    // The replacement name is also the one checked below, so "Nina" falls through to the default
    // sans when the condensed face is not installed.
    const std::string wanted(SameName(family, kNarrowFace) ? kCondensedSans : family);
    if (!wanted.empty()) {
        PatternPtr matched = Match(wanted, weight, slant);
        if (matched && HasFamily(matched.get(), wanted)) {
            return FileOf(matched.get());
        }
    }
    // No family check here, since "sans-serif" is a generic name that resolves to a font with
    // another name. The temporary pattern lives until the end of the statement, long enough for
    // FileOf to copy the path.
    return FileOf(Match(std::string(kDefaultSans), weight, slant).get());
}

} // namespace platform::font
