// Draws the application's pictures into the first folder given (res/pictures) and the
// program's icons for the window and the desktop into the second (res/desktop).

#include <cstdio>
#include <exception>
#include <functional>
#include <iterator>
#include <string>

#include "tools/artgen/DialogArt.h"
#include "tools/artgen/DigitArt.h"
#include "tools/artgen/IconArt.h"
#include "tools/artgen/ImageFiles.h"
#include "tools/artgen/SplitsArt.h"
#include "tools/artgen/StateMarkArt.h"

namespace {

using namespace artgen;

using Writer = void (*)(const Canvas&, const std::string&);

// One output file as a row of data. The draw member takes no arguments, so functions that need a
// look or a size are wrapped in a lambda that fixes it. Nothing checks the writer against the file
// name's extension, so the two must be kept in step by hand.
struct Picture {
    const char* file;
    std::function<Canvas()> draw;
    Writer write;
};

// A new row is enough to add a picture, since main takes the table's bounds from the array itself.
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
    {"state_marks.bmp", StateMarks, WriteBmp24},
};

// The desktop's icon in the sizes of its icon theme; the window's icon is a bitmap that the
// screen layer reads without a PNG decoder.
const Picture kIcons[] = {
    {"pacelot-16.png", [] { return ProgramIcon(16); }, WritePalettePng},
    {"pacelot-24.png", [] { return ProgramIcon(24); }, WritePalettePng},
    {"pacelot-32.png", [] { return ProgramIcon(32); }, WritePalettePng},
    {"pacelot-48.png", [] { return ProgramIcon(48); }, WritePalettePng},
    {"pacelot-64.png", [] { return ProgramIcon(64); }, WritePalettePng},
    {"pacelot-128.png", [] { return ProgramIcon(128); }, WritePalettePng},
    {"pacelot-256.png", [] { return ProgramIcon(256); }, WritePalettePng},
    {"pacelot.bmp", [] { return ProgramIcon(48); }, WriteBmp24},
};

// Draws and writes one picture at a time, in table order; last is one past the final row and is
// never read. An exception from either step leaves the loop, so the rows after it are not written
// while files already finished stay in the folder.
void WriteAll(const Picture* first, const Picture* last, const std::string& folder) {
    for (const Picture* picture = first; picture != last; ++picture) {
        picture->write(picture->draw(), folder + "/" + picture->file);
    }
}

} // namespace

// Returns 0 on success, 1 when drawing or writing throws, and 2 for a wrong argument count, so a
// calling build step can tell these apart.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <pictures folder> <icons folder>\n", argv[0]);
        return 2;
    }
    try {
        // The pictures go first, so a failure among them means that no icon is written in that
        // run.
        WriteAll(std::begin(kPictures), std::end(kPictures), argv[1]);
        WriteAll(std::begin(kIcons), std::end(kIcons), argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
