// Writes the program's Windows resources into a folder: the resource script
// and the icon and bitmap files it names.
//
//   wordloom_rcgen OUTPUT_FOLDER

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "resources/generator/ImageFiles.h"
#include "resources/generator/RcWriter.h"

namespace {

// Writes a string or a byte vector as raw bytes and replaces any existing file. The stream state,
// checked only after the write, catches a failed open as well as a failed write.
template <typename Text>
void Write(const std::filesystem::path& path, const Text& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

// Icons are written first, then bitmaps, then the script. A wrong argument count returns 2; any
// exception from reading an XPM or building or writing a file returns 1, and files already written
// stay in the folder.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: wordloom_rcgen OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        const platform::ResourceSet& resources = AppResources();
        for (const platform::IconResource& icon : resources.icons) {
            std::vector<rcgen::IndexedImage> images;
            for (const platform::ImageData& image : icon.images)
                images.push_back(rcgen::ReadXpm(image));
            Write(folder / rcgen::IconFileName(icon.id), rcgen::IconFile(images));
        }
        for (const platform::BitmapResource& bitmap : resources.bitmaps)
            Write(folder / rcgen::BitmapFileName(bitmap.id), rcgen::BitmapFile(rcgen::ReadXpm(bitmap.image)));
        Write(folder / "wloom.rc", rcgen::RcText(resources));
    } catch (const std::exception& error) {
        std::cerr << "wordloom_rcgen: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
