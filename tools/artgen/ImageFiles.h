#pragma once

#include <string>

#include "tools/artgen/Canvas.h"

namespace artgen {

// Each writer throws std::runtime_error when the file cannot be written.
void WritePalettePng(const Canvas& canvas, const std::string& path); // 8-bit palette
void WriteJpeg(const Canvas& canvas, const std::string& path);       // baseline JFIF
void WriteBmp24(const Canvas& canvas, const std::string& path);      // bottom-up, 24 bpp

} // namespace artgen
