/*
 * Checks the region arithmetic behind clipping at three levels: Region as a pixel set, RectList as
 * its storage, and the HRGN calls built on regions. Small cases draw the result as a text grid.
 * The randomized test applies the same operation to a Region and to a bitset and compares them
 * after each step, so a mistake shows at the step that made it. PixelsOf does that conversion and
 * also enforces the storage rule that a region's rectangles are non-empty and disjoint. The
 * RectList and handle tests then cover ownership: copies, moves, growth to the heap, and handles
 * deleted by the test.
 */
#include "platform/gdi/Region.h"
#include "platform/gdi/Gdi.h"

#include <gtest/gtest.h>

#include <bitset>
#include <random>
#include <string>
#include <vector>

using platform::gdi::RectList;
using platform::gdi::Region;

namespace {

// The region as rows of a 6 x 4 grid, so that expectations show the pixel set.
std::vector<std::string> Grid(const Region& region) {
    std::vector<std::string> rows;
    // Asks about every cell by Contains, so the picture does not depend on how the region splits
    // its area into rectangles.
    for (int y = 0; y < 4; ++y) {
        std::string row;
        for (int x = 0; x < 6; ++x) {
            row += region.Contains(x, y) ? '#' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

// Sums the stored rectangles without removing overlaps, so a pixel held twice is counted twice.
// That makes the sum a test of disjointness: two 3 x 2 rectangles sharing one pixel give 11 when
// stored properly and 12 when merely appended.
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

    // A hole in the middle has to be expressed by rectangles around it: 24 pixels less the 2 x 2
    // hole leaves 20.
    Region cut(RECT{0, 0, 6, 4});
    cut.Subtract(RECT{1, 1, 3, 3});
    EXPECT_EQ(Grid(cut), (std::vector<std::string>{"######", "#..###", "#..###", "######"}));
    EXPECT_EQ(Area(cut), 20);

    Region clipped = united;
    clipped.Intersect(RECT{1, 0, 4, 2});
    EXPECT_EQ(Grid(clipped), (std::vector<std::string>{".##...", ".###..", "......", "......"}));

    // Both operands have several rectangles here. Row 1 shows the work: "#####." and "#..###"
    // share "#..##.".
    Region both = united;
    both.Intersect(cut);
    EXPECT_EQ(Grid(both), (std::vector<std::string>{"###...", "#..##.", "...##.", "......"}));

    Region moved(RECT{0, 0, 2, 1});
    moved.Offset(3, 2);
    EXPECT_EQ(Grid(moved), (std::vector<std::string>{"......", "......", "...##.", "......"}));
}

// Right and bottom edges are exclusive, so 3..3 has no width, and a rectangle whose right lies
// left of its left edge counts as empty too. Neither may leave a stored rectangle behind, or
// IsEmpty would be wrong.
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
    // Adds the strip below the block in 22 pieces of 8 pixels. The pieces must merge sideways into
    // one 176-wide strip, and that strip must then merge with the block above it, which has the
    // same left and right edges, to end at one rectangle of height 70.
    for (int x = 0; x < 176; x += 8) {
        region.Union(RECT{x, 52, x + 8, 70});
    }
    EXPECT_EQ(region.Rects().size(), 1u);
    const RECT bounds = region.Bounds();
    EXPECT_EQ(bounds.bottom, 70);
}

namespace {

// A region's pixel set on a 32 x 32 grid, the model the randomized test checks against.
constexpr int kSide = 32;
using PixelSet = std::bitset<kSide * kSide>;

// Bit y * kSide + x stands for pixel (x, y). Clamping to the grid keeps the index within 0..1023,
// since bitset::set throws beyond its size; an empty rectangle runs no iteration and gives no
// bits.
PixelSet PixelsOf(const RECT& rect) {
    PixelSet pixels;
    for (int y = std::max<LONG>(0, rect.top); y < std::min<LONG>(kSide, rect.bottom); ++y) {
        for (int x = std::max<LONG>(0, rect.left); x < std::min<LONG>(kSide, rect.right); ++x) {
            pixels.set(static_cast<std::size_t>(y * kSide + x));
        }
    }
    return pixels;
}

// The region's pixels, failing when two of its rectangles overlap or one is empty.
PixelSet PixelsOf(const Region& region) {
    PixelSet pixels;
    for (const RECT& rect : region.Rects()) {
        EXPECT_FALSE(platform::gdi::IsEmptyRect(rect));
        // The overlap test must come before the part is merged in, because afterwards every part
        // would overlap the total.
        const PixelSet part = PixelsOf(rect);
        EXPECT_TRUE((pixels & part).none()) << "rectangles overlap";
        pixels |= part;
    }
    return pixels;
}

// Looks backwards: each target pixel fetches the one dx, dy before it. The range checks are needed
// on both axes, as a column of -1 would otherwise index the last pixel of the row above. Pixels
// moved off the grid are lost.
PixelSet Shifted(const PixelSet& pixels, int dx, int dy) {
    PixelSet moved;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const int fromX = x - dx;
            const int fromY = y - dy;
            if (fromX >= 0 && fromX < kSide && fromY >= 0 && fromY < kSide &&
                pixels.test(static_cast<std::size_t>(fromY * kSide + fromX))) {
                moved.set(static_cast<std::size_t>(y * kSide + x));
            }
        }
    }
    return moved;
}

RECT RandomRect(std::mt19937& random) {
    // Inside the grid, so that the model sees every pixel; sizes of 0 give empty rectangles.
    std::uniform_int_distribution<int> at(0, kSide - 1);
    std::uniform_int_distribution<int> size(0, 12);
    // Named locals and the braces below fix the order of the draws (left, top, width, height), so
    // a seed repeats the same rectangles with the same standard library.
    const int left = at(random);
    const int top = at(random);
    return RECT{left, top, std::min(kSide, left + size(random)),
                std::min(kSide, top + size(random))};
}

} // namespace

// Seeded random sequences of every operation, checked against a plain pixel set after each
// step. Regions of many rectangles (a grid of holes, a clip made of many pieces) grow past
// the in-place rectangles into the heap and shrink back; empty rectangles and empty regions
// come up on the way.
TEST(Region, RandomOperationsKeepTheSamePixelsAsAPlainPixelSet) {
    bool grewPastInPlace = false;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        Region region;
        PixelSet model;
        for (int step = 0; step < 60; ++step) {
            const RECT rect = RandomRect(random);
            // The second operand is built before the operation is chosen, so it is drawn at every
            // step even if unused. Two unions and a subtraction can leave it empty, whole or in
            // several pieces.
            Region other(RandomRect(random));
            other.Union(RandomRect(random));
            other.Subtract(RandomRect(random));
            const PixelSet otherPixels = PixelsOf(other);
            switch (random() % 7) {
            case 0:
            case 1:
                region.Union(rect);
                model |= PixelsOf(rect);
                break;
            case 2:
                region.Subtract(rect);
                model &= ~PixelsOf(rect);
                break;
            case 3:
                // The region stays inside the grid, so clipping to the whole grid must change
                // nothing; the model therefore has no matching line. Narrow rectangles are
                // replaced by a 30 x 30 clip, which keeps the region from being cut down to almost
                // nothing too often.
                region.Intersect(RECT{0, 0, kSide, kSide});
                region.Intersect(rect.right - rect.left > 6 ? rect : RECT{0, 0, 30, 30});
                model &= PixelsOf(rect.right - rect.left > 6 ? rect : RECT{0, 0, 30, 30});
                break;
            case 4:
                region.Union(other);
                model |= otherPixels;
                break;
            case 5:
                region.Subtract(other);
                model &= ~otherPixels;
                break;
            default: {
                // Moving keeps to the grid, so that the model loses nothing off its edges.
                region.Intersect(RECT{2, 2, kSide - 2, kSide - 2});
                model &= PixelsOf(RECT{2, 2, kSide - 2, kSide - 2});
                // Gives -2..2. After the clip to 2..30 the furthest move ends at 0 or 32, exactly
                // the grid's edges.
                const int dx = static_cast<int>(random() % 5) - 2;
                const int dy = static_cast<int>(random() % 5) - 2;
                region.Offset(dx, dy);
                model = Shifted(model, dx, dy);
                break;
            }
            }
            // Copied at each step, so copying is exercised with the rectangles in place as well as
            // on the heap.
            const Region copied = region;
            ASSERT_EQ(PixelsOf(region), model) << "seed " << seed << " step " << step;
            ASSERT_EQ(PixelsOf(copied), model) << "a copy holds the same pixels";
            ASSERT_EQ(region.IsEmpty(), model.none());
            grewPastInPlace = grewPastInPlace || region.Rects().size() > RectList::kInline;
        }
    }
    EXPECT_TRUE(grewPastInPlace) << "the sequences never needed the heap form";
}

TEST(Region, ClippingARegionOfManyRectanglesKeepsEachPiece) {
    // Twenty separate one-pixel columns: far more than fit in place.
    Region comb;
    // The one-pixel gaps keep neighbours from touching, so no two columns can merge and the count
    // stays at 20.
    for (int x = 0; x < 40; x += 2) {
        comb.Union(RECT{x, 0, x + 1, 10});
    }
    ASSERT_EQ(comb.Rects().size(), 20u);
    Region clipped = comb;
    clipped.Intersect(RECT{3, 2, 9, 4});
    EXPECT_EQ(clipped.Rects().size(), 3u) << "columns 4, 6 and 8";
    const RECT box = clipped.Bounds();
    EXPECT_EQ(box.left, 4);
    EXPECT_EQ(box.right, 9);
    Region both = comb;
    both.Intersect(clipped);
    EXPECT_EQ(PixelsOf(both), PixelsOf(clipped));
    comb.Intersect(RECT{100, 100, 120, 120});
    EXPECT_TRUE(comb.IsEmpty());
    comb.Union(RECT{1, 1, 2, 2});
    EXPECT_EQ(comb.Rects().size(), 1u) << "an emptied region takes rectangles again";
}

TEST(RectList, GrowsIntoTheHeapAndBackKeepingOrderThroughCopiesAndMoves) {
    RectList list;
    for (LONG i = 0; i < 6; ++i) {
        list.push_back(RECT{i, 0, i + 1, 1});
        // After push i the list holds i + 1 rectangles, so it must be on the heap from i = kInline
        // on, and not one push earlier.
        EXPECT_EQ(list.OnHeap(), static_cast<std::size_t>(i) >= RectList::kInline) << i;
    }
    auto lefts = [](const RectList& rects) {
        std::vector<LONG> values;
        for (const RECT& rect : rects) {
            values.push_back(rect.left);
        }
        return values;
    };
    // Taken before the erase below, so its six values also show that changing the original leaves
    // the copy alone.
    RectList copy = list;
    EXPECT_EQ(lefts(copy), (std::vector<LONG>{0, 1, 2, 3, 4, 5}));
    list.erase_at(0);
    list.resize_down(3);
    EXPECT_EQ(lefts(list), (std::vector<LONG>{1, 2, 3}));
    RectList moved = std::move(copy);
    EXPECT_EQ(lefts(moved), (std::vector<LONG>{0, 1, 2, 3, 4, 5}));
    // A moved-from list is promised to be empty and usable, which is more than the language asks
    // of a moved-from object; the push that follows relies on it.
    EXPECT_TRUE(copy.empty());
    copy.push_back(RECT{9, 9, 10, 10});
    EXPECT_EQ(lefts(copy), (std::vector<LONG>{9}));

    RectList small;
    small.push_back(RECT{7, 0, 8, 1});
    moved = small;
    EXPECT_FALSE(moved.OnHeap()) << "a short list copied over a long one is in place again";
    EXPECT_EQ(lefts(moved), (std::vector<LONG>{7}));
    RectList taken = std::move(small);
    EXPECT_EQ(lefts(taken), (std::vector<LONG>{7}));
    EXPECT_TRUE(small.empty());
    moved.clear();
    EXPECT_TRUE(moved.empty());
    EXPECT_FALSE(moved.OnHeap());
    // Copying a list onto itself keeps it.
    const RectList& same = moved;
    moved = same;
    EXPECT_TRUE(moved.empty());
}

TEST(RegionHandles, CombineRgnGivesTheRegionTypeAndBox) {
    struct Case {
        const char* name;
        int mode;
        int type;
        RECT box;
    };
    // The rectangles share only pixel (2, 1). And gives that single pixel, Diff an L shape inside
    // the first one's box, and Or and Xor span both boxes. Copy ignores the second region.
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
    // An empty result is a success with its own type, NULLREGION, and must not be confused with
    // ERROR, which reports an unknown mode, a missing source or a handle of another kind.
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
        // Success here also shows that the refused calls above neither deleted nor took over the
        // handles passed to them.
        EXPECT_TRUE(DeleteObject(object));
    }
}
