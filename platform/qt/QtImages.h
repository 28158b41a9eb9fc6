#pragma once

// The program's images (XPM text in its resources) as Qt pixmaps and icons.

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <limits>

#include "platform/framework/ResourceSet.h"
#include "platform/framework/Types.h"

namespace platform {

// The image at its drawn size: each XPM pixel a square of its pixelScale.
QImage ImageFrom(const ImageData& image);
QPixmap PixmapFrom(const ImageData& image);
// The icon's image of the given width, or its first image.
QPixmap IconPixmap(HICON icon, int width);
// One Qt icon holding the sizes of both icons up to `largestSide` pixels
// wide, every size by default.
QIcon WindowIcon(HICON big, HICON small, int largestSide = std::numeric_limits<int>::max());

}  // namespace platform
