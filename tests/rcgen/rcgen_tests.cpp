// The resource generator: the script it writes for windres, the XPM reader,
// and the icon and bitmap files, checked byte by byte where Windows reads
// them. The program's own resources must convert too.

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/framework/Constants.h"
#include "resources/generator/ImageFiles.h"
#include "resources/generator/RcWriter.h"
#include "resources/generator/Xpm.h"
#include "resources/resource.h"

namespace {

using platform::WindowClass;

// Builds a set with one resource of each kind. Dialog 7 is extended, carries an extended style, a
// menu and a font, and has a hidden button, an edit with empty text and a static that shows bitmap
// 31. Dialog 8 is standard. The first test's expected lines are written against exactly these
// values.
platform::ResourceSet SmallSet()
{
    platform::ResourceSet set;
    // Worked styles: WS_POPUP 0x80000000 | WS_CAPTION 0x00C00000 | DS_SETFONT 0x40 gives
    // 0x80C00040. For the button, WS_CHILD 0x40000000 | BS_AUTORADIOBUTTON 9 | BS_NOPREFIX 0x10
    // gives 0x40000019. It has no WS_VISIBLE, so the script must say NOT 0x10000000. The static's
    // last field, 31, becomes its CONTROL text.
    set.dialogs.push_back({7, platform::TemplateFormat::Extended, WS_POPUP | WS_CAPTION | DS_SETFONT,
                           WS_EX_APPWINDOW, 1, 2, 100, 50, "Say \"hi\"", 9, {8, "MS Sans Serif", 0, false, 1},
                           {
                               {WindowClass::Button, 11, "R&D", 3, 4, 40, 10,
                                WS_CHILD | BS_AUTORADIOBUTTON | BS_NOPREFIX, WS_EX_TRANSPARENT},
                               {WindowClass::Edit, 12, "", 3, 20, 40, 10, WS_CHILD | WS_VISIBLE | WS_BORDER},
                               {WindowClass::Static, -1, "", 50, 4, 20, 20, WS_CHILD | WS_VISIBLE | SS_BITMAP, 0, 31},
                           }});
    // A standard template: the expected FONT line has only size and face. The refusal test gives
    // this dialog's control an extended style.
    set.dialogs.push_back({8, platform::TemplateFormat::Standard, WS_POPUP | DS_SETFONT, 0, 0, 0, 60, 30, "Box", 0,
                           {8, "MS Sans Serif", 0, false, 1},
                           {{WindowClass::Button, IDOK, "OK", 5, 5, 30, 12, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON}}});
    set.menus.push_back({9,
                         {{"&File",
                           0,
                           MF_POPUP,
                           {{"&Open", 100, 0, {}},
                            {"", 0, MF_SEPARATOR, {}},
                            {"&Close", 101, MF_GRAYED, {}},
                            {"&Mark", 102, MF_CHECKED, {}}}}}});
    set.strings.push_back({5, "a \\ b \"c\""});
    // Empty image lists: the writer only names the files icon_30.ico and bitmap_31.bmp here, and
    // no image is read.
    set.icons.push_back({30, {}});
    set.bitmaps.push_back({31, {}});
    // The fileOs and fileType names are expected as numbers (VOS__WINDOWS32 as 0x00000004, VFT_APP
    // as 1). Language 0x0409 and code page 1200 reappear in the Translation value.
    set.version = {{1, 2, 3, 4}, {1, 2, 3, 4}, 0x3F, 0, "VOS__WINDOWS32", "VFT_APP", 0x0409, 1200, "040904b0",
                   {{"ProductName", "Thing"}}};
    return set;
}

// Newlines on both sides make only whole lines match, so a line at the very start of the text is
// never found.
bool HasLine(const std::string& text, const std::string& line)
{
    return text.find("\n" + line + "\n") != std::string::npos;
}

TEST(RcWriter, StatesEveryResourceWithExplicitClassesAndNumericStyles)
{
    const std::string rc = rcgen::RcText(SmallSet());
    const char* const lines[] = {
        "LANGUAGE 9, 1",
        "7 DIALOGEX 1, 2, 100, 50",
        "STYLE 0x80C00040",
        "EXSTYLE 0x00040000",
        "CAPTION \"Say \"\"hi\"\"\"",
        "MENU 9",
        "FONT 8, \"MS Sans Serif\", 0, 0, 1",
        // Hidden: a CONTROL statement would add WS_VISIBLE otherwise.
        "    CONTROL \"R&D\", 11, \"Button\", 0x40000019 | NOT 0x10000000, 3, 4, 40, 10, 0x00000020",
        "    CONTROL \"\", 12, \"Edit\", 0x50800000, 3, 20, 40, 10",
        "    CONTROL 31, -1, \"Static\", 0x5000000E, 50, 4, 20, 20",
        "8 DIALOG 0, 0, 60, 30",
        "FONT 8, \"MS Sans Serif\"",
        "    CONTROL \"OK\", 1, \"Button\", 0x50000001, 5, 5, 30, 12",
        "9 MENU",
        "    POPUP \"&File\"",
        "        MENUITEM \"&Open\", 100",
        "        MENUITEM SEPARATOR",
        "        MENUITEM \"&Close\", 101, GRAYED",
        "        MENUITEM \"&Mark\", 102, CHECKED",
        "    5, \"a \\\\ b \"\"c\"\"\"",
        "30 ICON \"icon_30.ico\"",
        "31 BITMAP \"bitmap_31.bmp\"",
        "FILEVERSION 1,2,3,4",
        "FILEOS 0x00000004",
        "FILETYPE 0x00000001",
        "        BLOCK \"040904b0\"",
        "            VALUE \"ProductName\", \"Thing\"",
        "        VALUE \"Translation\", 0x00000409, 1200",
    };
    // On a miss the whole script is printed, so the line's surroundings can be compared.
    for (const char* line : lines)
        EXPECT_TRUE(HasLine(rc, line)) << line << "\n--- in ---\n" << rc;
}

TEST(RcWriter, RefusesWhatAScriptCannotState)
{
    platform::ResourceSet unknownOs = SmallSet();
    // A fileOs name the writer has no number for.
    unknownOs.version.fileOs = "VOS_OS2";
    EXPECT_THROW(rcgen::RcText(unknownOs), std::runtime_error);

    platform::ResourceSet standardWithExStyle = SmallSet();
    // dialogs[1] is dialog 8, the standard template, which has no room for a control's extended
    // style.
    standardWithExStyle.dialogs[1].controls[0].exStyle = WS_EX_TRANSPARENT;
    EXPECT_THROW(rcgen::RcText(standardWithExStyle), std::runtime_error);
}

// The width and height are the resource's size after scaling, and ReadXpm checks the XPM header
// against them.
platform::ImageData Xpm(int width, int height, std::vector<const char*> lines, int pixelScale = 1)
{
    return {width, height, 16, std::move(lines), pixelScale};
}

TEST(Xpm, ReadsColoursAndTransparency)
{
    const rcgen::IndexedImage image =
        rcgen::ReadXpm(Xpm(3, 2, {"3 2 3 1", ". c None", "r c #FF0000", "b c #0000ff", "r.b", "bbr"}));
    ASSERT_EQ(image.palette.size(), 2u);
    EXPECT_EQ(image.palette[0], (rcgen::Colour{255, 0, 0}));
    EXPECT_EQ(image.palette[1], (rcgen::Colour{0, 0, 255}));
    // Row "r.b" reads 0, Transparent, 1 and row "bbr" reads 1, 1, 0.
    EXPECT_EQ(image.pixels, (std::vector<int>{0, rcgen::IndexedImage::Transparent, 1, 1, 1, 0}));
}

TEST(Xpm, APixelScaleDrawsEachPixelAsASquare)
{
    const rcgen::IndexedImage image =
        rcgen::ReadXpm(Xpm(4, 2, {"2 1 2 1", ". c None", "r c #FF0000", "r."}, 2));
    EXPECT_EQ(image.width, 4);
    EXPECT_EQ(image.height, 2);
    constexpr int T = rcgen::IndexedImage::Transparent;
    EXPECT_EQ(image.pixels, (std::vector<int>{0, 0, T, T, 0, 0, T, T}));
}

TEST(Xpm, RefusesBrokenImages)
{
    struct Case {
        const char* what;
        platform::ImageData image;
    };
    const Case cases[] = {
        {"no header", Xpm(1, 1, {})},
        {"bad header", Xpm(1, 1, {"one by one", "a c #000000", "a"})},
        {"size differs from the resource's", Xpm(2, 1, {"1 1 1 1", "a c #000000", "a"})},
        {"size at its scale differs from the resource's", Xpm(3, 3, {"1 1 1 1", "a c #000000", "a"}, 2)},
        {"no scale", Xpm(0, 0, {"1 1 1 1", "a c #000000", "a"}, 0)},
        {"colour by name", Xpm(1, 1, {"1 1 1 1", "a c red", "a"})},
        {"bad hex digit", Xpm(1, 1, {"1 1 1 1", "a c #00000G", "a"})},
        {"pixel of no colour", Xpm(1, 1, {"1 1 1 1", "a c #000000", "z"})},
        {"short row", Xpm(2, 1, {"2 1 1 1", "a c #000000", "a"})},
        {"missing row", Xpm(1, 2, {"1 2 1 1", "a c #000000", "a"})},
    };
    for (const Case& c : cases)
        EXPECT_THROW(rcgen::ReadXpm(c.image), std::runtime_error) << c.what;
}

// Little-endian reads. at() throws past the end, so a short file fails the test instead of reading
// beyond it.
std::uint32_t U16(const rcgen::Bytes& b, std::size_t at)
{
    return static_cast<std::uint32_t>(b.at(at) | b.at(at + 1) << 8);
}

std::uint32_t U32(const rcgen::Bytes& b, std::size_t at)
{
    return U16(b, at) | U16(b, at + 2) << 16;
}

// Every pixel is palette index 1 (white). Optionally the first pixel, the top-left one, is
// transparent.
rcgen::IndexedImage Solid(int size, int transparentAtTopLeft)
{
    rcgen::IndexedImage image;
    image.width = size;
    image.height = size;
    image.palette = {{0, 0, 0}, {255, 255, 255}};
    image.pixels.assign(static_cast<std::size_t>(size * size), 1);
    if (transparentAtTopLeft)
        image.pixels[0] = rcgen::IndexedImage::Transparent;
    return image;
}

TEST(ImageFiles, AnIconHoldsBothSizesAt16ColoursWithTheirMasks)
{
    const rcgen::Bytes ico = rcgen::IconFile({Solid(32, true), Solid(16, false)});
    EXPECT_EQ(U16(ico, 0), 0u);
    EXPECT_EQ(U16(ico, 2), 1u) << "an icon";
    EXPECT_EQ(U16(ico, 4), 2u) << "two images";
    struct Entry {
        int size;
        std::uint32_t bytes;   // header, palette, 4-bit pixels, 1-bit mask
        std::uint32_t offset;
    };
    // 32x32 image: 40 header + 16 colours x 4 = 64 palette + 32x32/2 = 512 pixels + 32 mask rows x
    // 4 bytes = 128, giving 744. 16x16 image: 40 + 64 + 128 + 16 rows x 4 (16 bits padded to a
    // word) = 64. Offsets: 6 header + 2 entries x 16 = 38, then 38 + 744 = 782.
    const Entry entries[] = {{32, 40 + 64 + 512 + 128, 6 + 2 * 16}, {16, 40 + 64 + 128 + 64, 6 + 2 * 16 + 744}};
    for (std::size_t i = 0; i < 2; ++i) {
        const Entry& e = entries[i];
        const std::size_t at = 6 + 16 * i;
        EXPECT_EQ(ico[at], e.size);
        EXPECT_EQ(ico[at + 1], e.size);
        EXPECT_EQ(ico[at + 2], 16) << "colours";
        EXPECT_EQ(U16(ico, at + 4), 1u) << "planes";
        EXPECT_EQ(U16(ico, at + 6), 4u) << "bits per pixel";
        EXPECT_EQ(U32(ico, at + 8), e.bytes);
        EXPECT_EQ(U32(ico, at + 12), e.offset);
        EXPECT_EQ(U32(ico, e.offset), 40u);
        // The height in the bitmap header counts the pixel rows and the mask rows stacked.
        EXPECT_EQ(U32(ico, e.offset + 8), static_cast<std::uint32_t>(2 * e.size)) << "pixels and mask";
    }
    EXPECT_EQ(ico.size(), entries[1].offset + entries[1].bytes);

    // The top-left pixel of the 32x32 image is transparent: the first bit of
    // the mask's last row (rows run bottom up) is set, and no other.
    const std::size_t mask = entries[0].offset + 40 + 64 + 512;
    // The last mask row starts 31 x 4 bytes in, and 0x80 is its leftmost pixel.
    EXPECT_EQ(ico[mask + 31 * 4], 0x80);
    EXPECT_EQ(ico[mask], 0x00);
    const std::size_t pixels = entries[0].offset + 40 + 64;
    EXPECT_EQ(ico[pixels], 0x11) << "bottom row: colour 1, two pixels a byte";
}

TEST(ImageFiles, ABitmapIsBottomUpWithRowsPaddedToWords)
{
    // A 3x2 image: the top row is 0, 1, 0 and the bottom row is 1, 1, 1.
    rcgen::IndexedImage image = Solid(3, false);
    image.height = 2;
    image.pixels = {0, 1, 0, 1, 1, 1};
    const rcgen::Bytes bmp = rcgen::BitmapFile(image);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    EXPECT_EQ(U32(bmp, 10), 14u + 40 + 64) << "the pixels follow the palette";
    EXPECT_EQ(U32(bmp, 2), bmp.size());
    EXPECT_EQ(U32(bmp, 18), 3u);
    EXPECT_EQ(U32(bmp, 22), 2u);
    EXPECT_EQ(U16(bmp, 28), 4u);
    // Each row is 3 pixels x 4 bits = 12 bits, which makes 2 bytes, padded to 4. The header is 14
    // + 40 + 64 = 118 bytes.
    EXPECT_EQ(bmp.size(), 118u + 2 * 4) << "three 4-bit pixels pad to one word a row";
    EXPECT_EQ(bmp[118], 0x11) << "the bottom row first";
    // The bottom row's third pixel fills the high nibble, and the low nibble is padding. The top
    // row at 122 packs 0 then 1 as 0x01.
    EXPECT_EQ(bmp[119], 0x10);
    EXPECT_EQ(bmp[122], 0x01);
}

TEST(ImageFiles, MoreThanSixteenColoursAreRefused)
{
    rcgen::IndexedImage image = Solid(4, false);
    // With 17 entries the palette no longer fits 4 bits.
    image.palette.resize(17);
    EXPECT_THROW(rcgen::BitmapFile(image), std::runtime_error);
    EXPECT_THROW(rcgen::IconFile({image}), std::runtime_error);
}

TEST(ImageFiles, A256PixelIconImageIsEnteredWithSidesOfZero)
{
    const rcgen::Bytes ico = rcgen::IconFile({Solid(256, false)});
    EXPECT_EQ(ico[6], 0) << "width";
    EXPECT_EQ(ico[7], 0) << "height";
    // Pixels take 256/2 = 128 bytes a row, and the mask takes 256 bits = 32 bytes a row.
    EXPECT_EQ(U32(ico, 6 + 8), 40u + 64 + 256 * 128 + 256 * 32);
    // The offset of the single image is 6 + 16 = 22, and its width field is 4 bytes further in.
    EXPECT_EQ(U32(ico, 6 + 16 + 4), 256u) << "the bitmap header holds the true width";
    // 257 has no one-byte entry to hold it and is refused.
    EXPECT_THROW(rcgen::IconFile({Solid(257, false)}), std::runtime_error);
}

TEST(ProgramResources, ConvertToAnIconOfEverySizeAndA101By95Bitmap)
{
    const platform::ResourceSet& resources = AppResources();
    ASSERT_EQ(resources.icons.size(), 1u);
    std::vector<rcgen::IndexedImage> images;
    for (const platform::ImageData& image : resources.icons[0].images)
        images.push_back(rcgen::ReadXpm(image));
    const rcgen::Bytes ico = rcgen::IconFile(images);
    // The order of the images as converted, where 0 stands for the 256-pixel side.
    const std::vector<int> sides = {32, 16, 24, 48, 64, 128, 0};
    ASSERT_EQ(U16(ico, 4), sides.size());
    for (std::size_t i = 0; i < sides.size(); ++i)
        EXPECT_EQ(ico[6 + 16 * i], sides[i]) << "image " << i;

    ASSERT_EQ(resources.bitmaps.size(), 1u);
    EXPECT_EQ(resources.bitmaps[0].id, IDB_QUIZ_PICTURE);
    const rcgen::Bytes bmp = rcgen::BitmapFile(rcgen::ReadXpm(resources.bitmaps[0].image));
    EXPECT_EQ(U32(bmp, 18), 101u);
    EXPECT_EQ(U32(bmp, 22), 95u);
    // 101 pixels x 4 bits is 50.5 bytes, which rounds up to 51 and pads to 52 for each of the 95
    // rows.
    EXPECT_EQ(bmp.size(), 118u + 52 * 95);

    const std::string rc = rcgen::RcText(resources);
    EXPECT_TRUE(HasLine(rc, "            VALUE \"FileDescription\", \"WLOOM MFC Application\""));
    EXPECT_TRUE(HasLine(rc, "    101, \"&About WLOOM...\""));
}

}  // namespace
