// Build tool: writes every size of the program's icon as a PNG file for the
// desktops' icon theme, as OUTPUT_FOLDER/<size>x<size>/apps/wloom.png.
// Usage: wordloom_icon_pngs OUTPUT_FOLDER

#include <QDir>
#include <QImage>

#include <cstdio>
#include <vector>

#include "platform/model/Resources.h"
#include "platform/qt/QtImages.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    // The program has one icon, the desktop entry's.
    const std::vector<platform::IconResource>& icons = AppResources().icons;
    if (icons.size() != 1) {
        std::fprintf(stderr, "the resources hold %zu icons, not the program's one\n", icons.size());
        return 1;
    }
    for (const platform::ImageData& image : icons.front().images) {
        const QString size = QStringLiteral("%1x%2").arg(image.width).arg(image.height);
        const QString path = output.filePath(size + QStringLiteral("/apps/wloom.png"));
        if (!QDir().mkpath(output.filePath(size + QStringLiteral("/apps"))) ||
            !platform::ImageFrom(image).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
