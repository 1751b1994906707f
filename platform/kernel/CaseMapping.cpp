#include "platform/kernel/WideString.h"

namespace {

// A run of letters whose lower-case forms lie at a fixed distance (Latin-1, Greek, basic
// Cyrillic, full-width Latin) or that alternate upper, lower (the Latin Extended-A and
// Cyrillic pairs; step 2 with the upper case on the first unit of each pair).
struct CaseRange {
    char16_t firstUpper;
    char16_t lastUpper;
    int toLower; // distance from upper to lower case
    int step;    // 1: every unit of the range is a capital; 2: every second one
};

constexpr CaseRange caseRanges[] = {
    {u'A', u'Z', 32, 1},     {0x00C0, 0x00D6, 32, 1}, {0x00D8, 0x00DE, 32, 1},
    {0x0100, 0x012E, 1, 2},  {0x0132, 0x0136, 1, 2},  {0x0139, 0x0147, 1, 2},
    {0x014A, 0x0176, 1, 2},  {0x0179, 0x017D, 1, 2},  {0x0386, 0x0386, 38, 1},
    {0x0388, 0x038A, 37, 1}, {0x038C, 0x038C, 64, 1}, {0x038E, 0x038F, 63, 1},
    {0x0391, 0x03A1, 32, 1}, {0x03A3, 0x03AB, 32, 1}, {0x0400, 0x040F, 80, 1},
    {0x0410, 0x042F, 32, 1}, {0x0460, 0x0480, 1, 2},  {0x048A, 0x04BE, 1, 2},
    {0x04C1, 0x04CD, 1, 2},  {0x04D0, 0x04FE, 1, 2},  {0xFF21, 0xFF3A, 32, 1},
};

// Letters outside the runs: the pair and which way each side maps.
struct CasePair {
    char16_t upper;
    char16_t lower;
};

constexpr CasePair lowerPairs[] = {{0x0130, u'i'}, {0x0178, 0x00FF}};
constexpr CasePair upperPairs[] = {{u'I', 0x0131}, {0x0178, 0x00FF}, {0x03A3, 0x03C2}};

bool IsUpperIn(const CaseRange& range, char16_t c) {
    return c >= range.firstUpper && c <= range.lastUpper &&
           (c - range.firstUpper) % range.step == 0;
}

bool IsLowerIn(const CaseRange& range, char16_t c) {
    return c >= range.firstUpper + range.toLower && c <= range.lastUpper + range.toLower &&
           (c - range.firstUpper - range.toLower) % range.step == 0;
}

} // namespace

char16_t towlower(char16_t c) {
    for (const CaseRange& range : caseRanges) {
        if (IsUpperIn(range, c)) {
            return static_cast<char16_t>(c + range.toLower);
        }
    }
    for (const CasePair& pair : lowerPairs) {
        if (pair.upper == c) {
            return pair.lower;
        }
    }
    return c;
}

char16_t towupper(char16_t c) {
    for (const CaseRange& range : caseRanges) {
        if (IsLowerIn(range, c)) {
            return static_cast<char16_t>(c - range.toLower);
        }
    }
    for (const CasePair& pair : upperPairs) {
        if (pair.lower == c) {
            return pair.upper;
        }
    }
    return c;
}

int iswdigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

int iswspace(char16_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == u' ' || c == 0x0085 || c == 0x00A0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}
