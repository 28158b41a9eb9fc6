#pragma once

// Windows icon (.ico) and bitmap (.bmp) files, 16 colours (4 bits a pixel),
// written from indexed images.

#include <cstdint>
#include <vector>

#include "resources/generator/Xpm.h"

namespace rcgen {

using Bytes = std::vector<std::uint8_t>;

// One icon file with every image, in the order given. Transparent pixels
// are set in the AND mask. Throws std::runtime_error when an image has more
// than 16 colours or a side over 256 pixels.
Bytes IconFile(const std::vector<IndexedImage>& images);
// A bottom-up bitmap file; transparent pixels take the first colour.
// Throws std::runtime_error when the image has more than 16 colours.
Bytes BitmapFile(const IndexedImage& image);

}  // namespace rcgen
