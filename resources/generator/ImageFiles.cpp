/*
 * Builds 16-colour .ico and .bmp files in memory as little-endian bytes. Both go through PutDib,
 * which writes the info header, a palette padded to 16 entries and the 4-bit pixel rows bottom up.
 * BitmapFile puts a 14-byte file header before it. IconFile first writes a directory with one
 * entry per image, then each DIB followed by its 1-bit AND mask of transparent pixels. The sizes
 * in the directory come from RowBytes, the same as the bytes that follow.
 */
#include "resources/generator/ImageFiles.h"

#include <stdexcept>
#include <string>

namespace rcgen {

namespace {

constexpr int PaletteSize = 16;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t FileHeaderSize = 14;
constexpr std::uint32_t IconDirSize = 6;
constexpr std::uint32_t IconEntrySize = 16;
constexpr int MaxIconSide = 256;

// Low byte first; Put32 writes its low half first in the same way.
void Put16(Bytes& out, std::uint32_t value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void Put32(Bytes& out, std::uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// Rows are padded to whole 32-bit words.
std::uint32_t RowBytes(int width, int bitsPerPixel)
{
    // Example: width 24 at 4 bits is 96 bits, (96 + 31) / 32 = 3 words, 12 bytes; at 1 bit it is
    // 24 bits, 1 word, 4 bytes.
    return static_cast<std::uint32_t>((width * bitsPerPixel + 31) / 32 * 4);
}

void CheckColours(const IndexedImage& image)
{
    if (image.palette.size() > PaletteSize)
        throw std::runtime_error("image has " + std::to_string(image.palette.size()) + " colours; 16 at most");
}

// BITMAPINFOHEADER, the 16-entry palette and the 4-bit pixels, bottom row first.
void PutDib(Bytes& out, const IndexedImage& image, int headerHeight, std::uint32_t imageSize)
{
    Put32(out, InfoHeaderSize);
    Put32(out, static_cast<std::uint32_t>(image.width));
    Put32(out, static_cast<std::uint32_t>(headerHeight));
    Put16(out, 1);   // planes
    Put16(out, 4);   // bits per pixel
    Put32(out, 0);   // BI_RGB
    Put32(out, imageSize);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, PaletteSize);
    Put32(out, 0);
    // Each entry is blue, green, red, then a zero byte; slots past the image's own colours are
    // black.
    for (int i = 0; i < PaletteSize; ++i) {
        const Colour c = i < static_cast<int>(image.palette.size()) ? image.palette[static_cast<std::size_t>(i)]
                                                                      : Colour{};
        out.insert(out.end(), {c.blue, c.green, c.red, 0});
    }
    const std::uint32_t rowBytes = RowBytes(image.width, 4);
    for (int y = image.height - 1; y >= 0; --y) {
        Bytes row(rowBytes, 0);
        for (int x = 0; x < image.width; ++x) {
            // Transparent (-1) does not fit in 4 bits, so it is stored as index 0; in an icon the
            // mask hides it, and in a bitmap it shows in the first colour.
            const int index = image.At(x, y) == IndexedImage::Transparent ? 0 : image.At(x, y);
            // Two pixels a byte, the even x in the high nibble: x 0 with index 3 and x 1 with
            // index 5 make 0x35.
            row[static_cast<std::size_t>(x / 2)] |= static_cast<std::uint8_t>(x % 2 ? index : index << 4);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
}

std::uint32_t PixelBytes(const IndexedImage& image)
{
    return RowBytes(image.width, 4) * static_cast<std::uint32_t>(image.height);
}

std::uint32_t MaskBytes(const IndexedImage& image)
{
    return RowBytes(image.width, 1) * static_cast<std::uint32_t>(image.height);
}

}  // namespace

Bytes IconFile(const std::vector<IndexedImage>& images)
{
    Bytes out;
    Put16(out, 0);
    Put16(out, 1);  // an icon
    Put16(out, static_cast<std::uint32_t>(images.size()));
    // The first image starts after the 6-byte header and one 16-byte entry per image: for 7
    // images, 6 + 112 = 118.
    std::uint32_t offset = IconDirSize + IconEntrySize * static_cast<std::uint32_t>(images.size());
    for (const IndexedImage& image : images) {
        CheckColours(image);
        if (image.width > MaxIconSide || image.height > MaxIconSide)
            throw std::runtime_error("icon image wider or taller than 256 pixels");
        // This must match the bytes the second loop writes for the image: header, 64-byte palette,
        // pixels and mask.
        const std::uint32_t size =
            InfoHeaderSize + PaletteSize * 4 + PixelBytes(image) + MaskBytes(image);
        // A side of 256 is written as 0: the entry has one byte for it.
        out.push_back(static_cast<std::uint8_t>(image.width % MaxIconSide));
        out.push_back(static_cast<std::uint8_t>(image.height % MaxIconSide));
        out.push_back(PaletteSize);
        out.push_back(0);
        Put16(out, 1);
        Put16(out, 4);
        Put32(out, size);
        Put32(out, offset);
        offset += size;
    }
    for (const IndexedImage& image : images) {
        // An icon's header counts the height of the pixels and of the mask together.
        PutDib(out, image, image.height * 2, PixelBytes(image) + MaskBytes(image));
        // The AND mask is 1 bit a pixel, also bottom row first, with the most significant bit
        // first; a set bit marks a transparent pixel.
        const std::uint32_t rowBytes = RowBytes(image.width, 1);
        for (int y = image.height - 1; y >= 0; --y) {
            Bytes row(rowBytes, 0);
            for (int x = 0; x < image.width; ++x)
                if (image.At(x, y) == IndexedImage::Transparent)
                    row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
            out.insert(out.end(), row.begin(), row.end());
        }
    }
    return out;
}

Bytes BitmapFile(const IndexedImage& image)
{
    CheckColours(image);
    // The pixels start after the 14-byte file header, the 40-byte info header and the 64-byte
    // palette, at 118.
    const std::uint32_t offset = FileHeaderSize + InfoHeaderSize + PaletteSize * 4;
    Bytes out;
    out.push_back('B');
    out.push_back('M');
    Put32(out, offset + PixelBytes(image));
    Put32(out, 0);
    Put32(out, offset);
    PutDib(out, image, image.height, PixelBytes(image));
    return out;
}

}  // namespace rcgen
