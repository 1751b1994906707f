// The object behind an HRGN: a Region in the coordinates its creator gave.
#pragma once

#include "platform/gdi/GdiObject.h"
#include "platform/gdi/Region.h"

namespace platform::gdi {

class RegionObject : public GdiObject {
public:
    static constexpr ObjectKind kKind = ObjectKind::Region;

    explicit RegionObject(const Region& region) : GdiObject(kKind), region_(region) {}

    Region& Value() { return region_; }
    const Region& Value() const { return region_; }

    int Describe(int bufferSize, void* buffer) const override;

private:
    Region region_;
};

// NULLREGION, SIMPLEREGION or COMPLEXREGION.
int RegionType(const Region& region);

} // namespace platform::gdi
