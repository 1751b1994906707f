/*
 * Collects the numbers of GDI objects, device contexts, program windows and timers now alive into
 * one value, and prints that value as a readable line.
 */
#include "platform/harness/LiveResources.h"

#include "platform/gdi/DcTable.h"
#include "platform/gdi/GdiObject.h"
#include "platform/window/WindowManager.h"

namespace platform::harness {

LiveResources CountLiveResources() {
    using gdi::CountLiveObjects;
    using gdi::ObjectKind;
    window::WindowManager& manager = window::Manager();
    // The values are matched to the fields of LiveResources by position, so both orders must
    // change together. Adding a kind also means extending the output operator below, which names
    // each field itself.
    return LiveResources{CountLiveObjects(ObjectKind::Pen),    CountLiveObjects(ObjectKind::Brush),
                         CountLiveObjects(ObjectKind::Bitmap), CountLiveObjects(ObjectKind::Font),
                         CountLiveObjects(ObjectKind::Region), gdi::CountLiveDcs(),
                         manager.ProgramWindowCount(),         manager.timers.Count()};
}

std::ostream& operator<<(std::ostream& out, const LiveResources& resources) {
    return out << resources.pens << " pens, " << resources.brushes << " brushes, "
               << resources.bitmaps << " bitmaps, " << resources.fonts << " fonts, "
               << resources.regions << " regions, " << resources.deviceContexts
               << " device contexts, " << resources.windows << " windows, " << resources.timers
               << " timers";
}

} // namespace platform::harness
