#pragma once

// XPM images read into pixels: the form the resource files are written from.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/framework/ResourceSet.h"

namespace rcgen {

struct Colour {
    std::uint8_t red = 0, green = 0, blue = 0;
    friend bool operator==(const Colour& a, const Colour& b)
    {
        return a.red == b.red && a.green == b.green && a.blue == b.blue;
    }
};

// An image with a palette of its own: each pixel is an index into it, or
// Transparent.
struct IndexedImage {
    static constexpr int Transparent = -1;
    int width = 0;
    int height = 0;
    std::vector<Colour> palette;
    std::vector<int> pixels;  // Row by row, top row first.

    int At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Reads the XPM lines, each pixel repeated into a square of the image's
// pixelScale; throws std::runtime_error on text that is not XPM, on colours
// other than #RRGGBB and None, and when the XPM's size at that scale differs
// from the one the resource states.
IndexedImage ReadXpm(const platform::ImageData& image);

}  // namespace rcgen
