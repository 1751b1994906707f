#include "platform/gdi/Region.h"
#include "platform/gdi/Gdi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::gdi::Region;

namespace {

// The region as rows of a 6 x 4 grid, so that expectations show the pixel set.
std::vector<std::string> Grid(const Region& region) {
    std::vector<std::string> rows;
    for (int y = 0; y < 4; ++y) {
        std::string row;
        for (int x = 0; x < 6; ++x) {
            row += region.Contains(x, y) ? '#' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

long Area(const Region& region) {
    long area = 0;
    for (const RECT& rect : region.Rects()) {
        area += (rect.right - rect.left) * (rect.bottom - rect.top);
    }
    return area;
}

} // namespace

TEST(Region, OperationsGiveTheExpectedPixelSet) {
    Region united(RECT{0, 0, 3, 2});
    united.Union(RECT{2, 1, 5, 3});
    EXPECT_EQ(Grid(united), (std::vector<std::string>{"###...", "#####.", "..###.", "......"}));
    // Overlapping parts are stored once: the rectangles stay disjoint.
    EXPECT_EQ(Area(united), 11);

    Region cut(RECT{0, 0, 6, 4});
    cut.Subtract(RECT{1, 1, 3, 3});
    EXPECT_EQ(Grid(cut), (std::vector<std::string>{"######", "#..###", "#..###", "######"}));
    EXPECT_EQ(Area(cut), 20);

    Region clipped = united;
    clipped.Intersect(RECT{1, 0, 4, 2});
    EXPECT_EQ(Grid(clipped), (std::vector<std::string>{".##...", ".###..", "......", "......"}));

    Region both = united;
    both.Intersect(cut);
    EXPECT_EQ(Grid(both), (std::vector<std::string>{"###...", "#..##.", "...##.", "......"}));

    Region moved(RECT{0, 0, 2, 1});
    moved.Offset(3, 2);
    EXPECT_EQ(Grid(moved), (std::vector<std::string>{"......", "......", "...##.", "......"}));
}

TEST(Region, EmptyRectanglesAndEmptyResults) {
    Region region(RECT{3, 3, 3, 5});
    EXPECT_TRUE(region.IsEmpty());
    region.Union(RECT{5, 0, 1, 2});
    EXPECT_TRUE(region.IsEmpty());
    const RECT bounds = region.Bounds();
    EXPECT_EQ(bounds.right - bounds.left, 0);

    Region whole(RECT{0, 0, 4, 4});
    whole.Intersect(RECT{10, 10, 12, 12});
    EXPECT_TRUE(whole.IsEmpty());
    Region gone(RECT{0, 0, 4, 4});
    gone.Subtract(RECT{-1, -1, 5, 5});
    EXPECT_TRUE(gone.IsEmpty());
}

TEST(Region, RepeatedUnionsOfTheSameOrNeighbouringRectanglesDoNotFragment) {
    Region region;
    for (int i = 0; i < 100; ++i) {
        region.Union(RECT{0, 0, 176, 52});
    }
    EXPECT_EQ(region.Rects().size(), 1u);
    for (int x = 0; x < 176; x += 8) {
        region.Union(RECT{x, 52, x + 8, 70});
    }
    EXPECT_EQ(region.Rects().size(), 1u);
    const RECT bounds = region.Bounds();
    EXPECT_EQ(bounds.bottom, 70);
}

TEST(RegionHandles, CombineRgnGivesTheRegionTypeAndBox) {
    struct Case {
        const char* name;
        int mode;
        int type;
        RECT box;
    };
    const Case cases[] = {
        {"And", RGN_AND, SIMPLEREGION, {2, 1, 3, 2}},
        {"Or", RGN_OR, COMPLEXREGION, {0, 0, 5, 3}},
        {"Diff", RGN_DIFF, COMPLEXREGION, {0, 0, 3, 2}},
        {"Xor", RGN_XOR, COMPLEXREGION, {0, 0, 5, 3}},
        {"Copy", RGN_COPY, SIMPLEREGION, {0, 0, 3, 2}},
    };
    const HRGN first = CreateRectRgn(0, 0, 3, 2);
    const HRGN second = CreateRectRgn(2, 1, 5, 3);
    const HRGN result = CreateRectRgn(0, 0, 0, 0);
    for (const Case& c : cases) {
        EXPECT_EQ(CombineRgn(result, first, second, c.mode), c.type) << c.name;
        RECT box{};
        EXPECT_EQ(GetRgnBox(result, &box), c.type) << c.name;
        EXPECT_EQ(box.left, c.box.left) << c.name;
        EXPECT_EQ(box.top, c.box.top) << c.name;
        EXPECT_EQ(box.right, c.box.right) << c.name;
        EXPECT_EQ(box.bottom, c.box.bottom) << c.name;
    }
    EXPECT_EQ(CombineRgn(result, first, first, RGN_DIFF), NULLREGION);
    EXPECT_EQ(CombineRgn(result, first, second, 9), ERROR);
    EXPECT_EQ(CombineRgn(result, first, nullptr, RGN_OR), ERROR);
    const HBRUSH brush = CreateSolidBrush(0);
    EXPECT_EQ(CombineRgn(reinterpret_cast<HRGN>(brush), first, second, RGN_OR), ERROR)
        << "a brush is not a region";
    RECT box{};
    EXPECT_EQ(GetRgnBox(nullptr, &box), ERROR);
    EXPECT_EQ(CreateRectRgnIndirect(nullptr), nullptr);
    for (const HGDIOBJ object :
         {platform::gdi::ToObjectHandle(first), platform::gdi::ToObjectHandle(second),
          platform::gdi::ToObjectHandle(result), platform::gdi::ToObjectHandle(brush)}) {
        EXPECT_TRUE(DeleteObject(object));
    }
}
