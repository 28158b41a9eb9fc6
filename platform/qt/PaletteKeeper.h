#pragma once

// Keeps grayed texts readable in whatever palette the application gets:
// the desktop's light, dark or high-contrast one, or one set later. Each
// new palette has its grayed texts adjusted (see WithLegibleGrayedText), so
// that grayed buttons, statics and menu items stay visible and distinct.

#include <QObject>

namespace platform {

class PaletteKeeper : public QObject {
public:
    // Needs the QApplication to exist; watches it while this lives.
    PaletteKeeper();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void Adjust();
};

}  // namespace platform
