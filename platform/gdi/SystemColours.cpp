/*
 * Answers system colour requests from an installed lookup, or from a fixed table while none is
 * installed. The lookup is held in an atomic, so it can be replaced while other threads ask.
 */
#include "platform/gdi/SystemColours.h"

#include <array>
#include <atomic>

namespace platform::gdi {

namespace {

std::atomic<SystemColourLookup> installedLookup{nullptr};

// The usual colours of the handheld's default scheme, by system colour index.
constexpr std::array<COLORREF, 25> kDefaultColours{
    0xC8D0D4, 0x000000, 0x800000, 0x808080, 0xFFFFFF, 0xFFFFFF, 0x000000, 0x000000, 0x000000,
    0xFFFFFF, 0xC0C0C0, 0xC0C0C0, 0x808080, 0x800000, 0xFFFFFF, 0xC0C0C0, 0x808080, 0x808080,
    0x000000, 0xC0C0C0, 0xFFFFFF, 0x000000, 0xDFDFDF, 0x000000, 0xE1FFFF};

} // namespace

void SetSystemColourLookup(SystemColourLookup lookup) {
    installedLookup.store(lookup);
}

COLORREF SystemColour(int index) {
    // Loaded once, so the pointer tested is the one called. It receives the index unchecked.
    if (const SystemColourLookup lookup = installedLookup.load()) {
        return lookup(index);
    }
    if (index < 0 || index >= static_cast<int>(kDefaultColours.size())) {
        return 0;
    }
    // Entries are COLORREFs with blue in the high byte: index 2 gives 0x800000, a dark blue.
    return kDefaultColours[static_cast<std::size_t>(index)];
}

} // namespace platform::gdi
