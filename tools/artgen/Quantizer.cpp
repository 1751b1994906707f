/*
 * Turns an RGB picture into a palette and one index a pixel. Quantize counts the distinct colours,
 * MedianCut divides them into at most 256 boxes, and the most frequent colour of each box becomes
 * a palette entry. Each distinct colour is then matched to its nearest entry, and a second pass
 * over the pixels looks the matches up.
 */
#include "tools/artgen/Quantizer.h"

#include <algorithm>
#include <map>

namespace artgen {

namespace {

struct Entry {
    Rgb8Pixel colour;
    std::size_t count;
};

using Box = std::vector<Entry>;

int WidestChannel(const Box& box, int* spread) {
    int best = 0;
    *spread = -1;
    for (int c = 0; c < 3; ++c) {
        // The box must hold an entry, since lo and hi are dereferenced. On a tie the earlier
        // channel wins.
        auto [lo, hi] = std::minmax_element(
            box.begin(), box.end(), [c](auto& a, auto& b) { return a.colour[c] < b.colour[c]; });
        const int s = hi->colour[c] - lo->colour[c];
        if (s > *spread) {
            *spread = s;
            best = c;
        }
    }
    return best;
}

// Splits the box with the widest channel spread at its pixel median, until there are
// enough boxes or none can be split.
std::vector<Box> MedianCut(Box all, std::size_t boxes) {
    std::vector<Box> result{std::move(all)};
    while (result.size() < boxes) {
        // An index past the end stands for no box found. Colours are distinct, so a box with two
        // or more entries has a spread above 0 and can be split.
        std::size_t pick = result.size();
        int pickSpread = 0, pickChannel = 0;
        for (std::size_t i = 0; i < result.size(); ++i) {
            int spread = 0;
            const int channel = WidestChannel(result[i], &spread);
            if (result[i].size() > 1 && spread > pickSpread) {
                pick = i;
                pickSpread = spread;
                pickChannel = channel;
            }
        }
        if (pick == result.size()) {
            break;
        }
        Box& box = result[pick];
        std::sort(box.begin(), box.end(), [pickChannel](auto& a, auto& b) {
            return a.colour[pickChannel] < b.colour[pickChannel];
        });
        std::size_t total = 0;
        for (const Entry& e : box) {
            total += e.count;
        }
        // The cut weighs pixels, not colours: with counts 5, 1, 1, 1 the first colour already
        // holds half of the 8 pixels, so cut is 1.
        std::size_t half = 0, cut = 1;
        for (; cut < box.size(); ++cut) {
            half += box[cut - 1].count;
            if (half * 2 >= total) {
                break;
            }
        }
        // With counts 1, 1, 10 the loop ends at 3; the limit brings cut back to 2, so the upper
        // box keeps an entry.
        cut = std::min(cut, box.size() - 1);
        Box upper(box.begin() + cut, box.end());
        box.resize(cut);
        // push_back may move the boxes, so the reference must not be used after it.
        result.push_back(std::move(upper));
    }
    return result;
}

int Distance(const Rgb8Pixel& a, const Rgb8Pixel& b) {
    int d = 0;
    for (int c = 0; c < 3; ++c) {
        d += (a[c] - b[c]) * (a[c] - b[c]);
    }
    return d;
}

} // namespace

PalettePicture Quantize(const std::vector<std::uint8_t>& rgb) {
    std::map<Rgb8Pixel, std::size_t> histogram;
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
        ++histogram[Rgb8Pixel{rgb[i], rgb[i + 1], rgb[i + 2]}];
    }
    Box all;
    for (const auto& [colour, count] : histogram) {
        all.push_back(Entry{colour, count});
    }

    PalettePicture picture;
    for (const Box& box : MedianCut(std::move(all), 256)) {
        auto top = std::max_element(box.begin(), box.end(),
                                    [](auto& a, auto& b) { return a.count < b.count; });
        picture.palette.push_back(top->colour);
    }

    std::map<Rgb8Pixel, std::uint8_t> nearest;
    for (const auto& [colour, count] : histogram) {
        // The search covers the entire palette, not just the colour's own box. A palette colour is
        // at distance 0 from itself and stays exact, and with at most 256 entries the index fits
        // in a byte.
        std::size_t best = 0;
        for (std::size_t p = 1; p < picture.palette.size(); ++p) {
            if (Distance(colour, picture.palette[p]) < Distance(colour, picture.palette[best])) {
                best = p;
            }
        }
        nearest[colour] = static_cast<std::uint8_t>(best);
    }
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
        picture.indices.push_back(nearest[Rgb8Pixel{rgb[i], rgb[i + 1], rgb[i + 2]}]);
    }
    return picture;
}

} // namespace artgen
