/*
 * Makes both fonts on the first call, whichever weight is asked for, and returns the same shared
 * handles from then on, so a caller must not delete them.
 */
#include "platform/shelllib/ShellFont.h"

#include "platform/font/StockFont.h"
#include "platform/font/Text.h"

namespace platform::shelllib {

namespace {

// Negative: the height of the characters, not of the whole text cell.
constexpr LONG kHeight = -12;

HFONT MakeFont(LONG weight) {
    LOGFONTW description{};
    description.lfHeight = kHeight;
    description.lfWeight = weight;
    return font::CreateDesktopFont(description);
}

} // namespace

HFONT ShellFont(FontWeight weight) {
    static HFONT normal = MakeFont(FW_NORMAL);
    static HFONT bold = MakeFont(FW_BOLD);
    return weight == FontWeight::Bold ? bold : normal;
}

} // namespace platform::shelllib
