/*
 * Turns XPM lines into an IndexedImage. The header line gives the size, the colour count and the
 * characters per pixel. Each colour line maps a pixel key to a palette index or to Transparent,
 * and each row is then looked up key by key. The pixels are then enlarged by the image's
 * pixelScale. Any malformed input ends in Fail, which throws with an "XPM image:" prefix.
 */
#include "resources/generator/Xpm.h"

#include <map>
#include <sstream>

namespace rcgen {

namespace {

[[noreturn]] void Fail(const std::string& why)
{
    throw std::runtime_error("XPM image: " + why);
}

int Hex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Fail never returns, so no value follows it.
    Fail(std::string("bad hex digit '") + c + "'");
}

// "#RRGGBB", or "None" for a transparent pixel (nullopt in `colour`).
bool ParseColour(const std::string& text, Colour& colour)
{
    if (text == "None")
        return false;
    if (text.size() != 7 || text[0] != '#')
        Fail("colour \"" + text + "\" is not #RRGGBB or None");
    // Two hex digits per channel, high digit first: "A0" gives 10 × 16 + 0 = 160.
    auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(Hex(text[at]) * 16 + Hex(text[at + 1])); };
    colour = {byte(1), byte(3), byte(5)};
    return true;
}

}  // namespace

IndexedImage ReadXpm(const platform::ImageData& image)
{
    if (image.xpm.empty())
        Fail("no header");
    std::istringstream header(image.xpm[0]);
    int width = 0, height = 0, colours = 0, charsPerPixel = 0;
    // The read fails on text that is not a number; zero and negative values are refused as well.
    if (!(header >> width >> height >> colours >> charsPerPixel) || width <= 0 || height <= 0 || colours <= 0 ||
        charsPerPixel <= 0)
        Fail(std::string("bad header \"") + image.xpm[0] + "\"");
    const int scale = image.pixelScale;
    // Example: the 48-pixel icon is a 24-pixel XPM at scale 2, and 24 × 2 = 48, so it passes.
    if (scale < 1 || width * scale != image.width || height * scale != image.height)
        Fail("the XPM is " + std::to_string(width) + "x" + std::to_string(height) + " at scale " +
             std::to_string(scale) + ", the resource says " + std::to_string(image.width) + "x" +
             std::to_string(image.height));
    // One header line, then exactly one line per colour and one per row; any other line count
    // fails.
    if (image.xpm.size() != static_cast<std::size_t>(1 + colours + height))
        Fail("expected " + std::to_string(colours) + " colour lines and " + std::to_string(height) + " rows");

    IndexedImage result;
    result.width = image.width;
    result.height = image.height;
    std::vector<int> xpmPixels;
    std::map<std::string, int> indexOf;
    for (int i = 0; i < colours; ++i) {
        const std::string line = image.xpm[static_cast<std::size_t>(1 + i)];
        if (line.size() < static_cast<std::size_t>(charsPerPixel))
            Fail("short colour line \"" + line + "\"");
        std::istringstream rest(line.substr(static_cast<std::size_t>(charsPerPixel)));
        std::string key, value;
        // Words before "c", such as other keys, are skipped; the word after it is the colour.
        while (rest >> key && key != "c") {
        }
        if (key != "c" || !(rest >> value))
            Fail("colour line \"" + line + "\" has no c colour");
        Colour colour;
        int index = IndexedImage::Transparent;
        // Only real colours take a palette slot, so None uses none of the 16, and indexes follow
        // the order of the colour lines.
        if (ParseColour(value, colour)) {
            index = static_cast<int>(result.palette.size());
            result.palette.push_back(colour);
        }
        // A repeated key keeps the index of its last line, while the earlier colour stays in the
        // palette.
        indexOf[line.substr(0, static_cast<std::size_t>(charsPerPixel))] = index;
    }
    for (int y = 0; y < height; ++y) {
        const std::string row = image.xpm[static_cast<std::size_t>(1 + colours + y)];
        if (row.size() != static_cast<std::size_t>(width * charsPerPixel))
            Fail("row " + std::to_string(y) + " is not " + std::to_string(width) + " pixels wide");
        for (int x = 0; x < width; ++x) {
            const auto found = indexOf.find(row.substr(static_cast<std::size_t>(x * charsPerPixel),
                                                       static_cast<std::size_t>(charsPerPixel)));
            if (found == indexOf.end())
                Fail("row " + std::to_string(y) + " uses a colour it does not define");
            xpmPixels.push_back(found->second);
        }
    }
    for (int y = 0; y < result.height; ++y)
        for (int x = 0; x < result.width; ++x)
            result.pixels.push_back(xpmPixels[static_cast<std::size_t>(y / scale * width + x / scale)]);
    return result;
}

}  // namespace rcgen
