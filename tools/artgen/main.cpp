// Draws the application's pictures and writes them into the given folder (res/pictures).

#include <cstdio>
#include <exception>
#include <functional>
#include <string>

#include "tools/artgen/DialogArt.h"
#include "tools/artgen/DigitArt.h"
#include "tools/artgen/ImageFiles.h"
#include "tools/artgen/SplitsArt.h"

namespace {

using namespace artgen;

using Writer = void (*)(const Canvas&, const std::string&);

struct Picture {
    const char* file;
    std::function<Canvas()> draw;
    Writer write;
};

const Picture kPictures[] = {
    {"about_picture.jpg", AboutPicture, WriteJpeg},
    {"title_strip.png", TitleStrip, WritePalettePng},
    {"digits_large.png", [] { return LargeDigits(DigitLook::Normal); }, WritePalettePng},
    {"digits_large_cursor.png", [] { return LargeDigits(DigitLook::Cursor); }, WritePalettePng},
    {"digits_back.png", DigitBackground, WritePalettePng},
    {"digits_small.png", [] { return SmallDigits(DigitLook::Normal); }, WritePalettePng},
    {"digits_small_cursor.png", [] { return SmallDigits(DigitLook::Cursor); }, WritePalettePng},
    {"about_strip.png", AboutStrip, WritePalettePng},
    {"about_back.jpg", AboutBackground, WriteJpeg},
    {"splits_back.bmp", SplitsWatermark, WriteBmp24},
    {"header_fill.bmp", HeaderFill, WriteBmp24},
    {"header_separator.bmp", HeaderSeparator, WriteBmp24},
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    try {
        for (const Picture& picture : kPictures) {
            picture.write(picture.draw(), std::string(argv[1]) + "/" + picture.file);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
