/*
 * Turns the resources' XPM images into Qt images, pixmaps and icons, each enlarged by its
 * pixelScale; an icon lookup picks an image by width, and a window icon gathers sizes from two
 * icons.
 */
#include "platform/qt/QtImages.h"

namespace platform {

QImage ImageFrom(const ImageData& image)
{
    if (image.xpm.empty())
        return QImage();
    const QImage art(image.xpm.data());
    // With a scale of 2, a 16 by 16 XPM becomes a 32 by 32 image.
    if (image.pixelScale == 1)
        return art;
    // Nearest-neighbour scaling: every pixel becomes a sharp square.
    return art.scaled(art.size() * image.pixelScale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QPixmap PixmapFrom(const ImageData& image)
{
    return QPixmap::fromImage(ImageFrom(image));
}

QPixmap IconPixmap(HICON icon, int width)
{
    if (!icon || icon->images.empty())
        return QPixmap();
    for (const ImageData& image : icon->images)
        if (image.width == width)
            return PixmapFrom(image);
    return PixmapFrom(icon->images.front());
}

QIcon WindowIcon(HICON big, HICON small, int largestSide)
{
    QIcon result;
    // When both handles are the same icon, it is walked once, so no size is added twice.
    for (HICON icon : {big, small == big ? nullptr : small})
        if (icon)
            for (const ImageData& image : icon->images)
                if (image.width <= largestSide)
                    result.addPixmap(PixmapFrom(image));
    return result;
}

}  // namespace platform
