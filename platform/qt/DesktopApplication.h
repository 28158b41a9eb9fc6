#pragma once

// The program's QApplication. The program takes no command-line arguments,
// but Qt reads options of its own from them (-reverse mirrors every window,
// -style changes the look), so Qt is given the program's name and nothing
// else. Lives for the whole run, before any window and after the last.

#include <QApplication>

#include "platform/qt/FontConfigLoad.h"

namespace platform {

// The font configuration loads while QApplication connects to the display:
// a base made before QApplication starts the load.
class DesktopApplication : private FontConfigLoad, public QApplication {
public:
    // The arguments are the ones main() received; none of them reaches Qt.
    DesktopApplication(int argc, char** argv);

protected:
    // Watches for the first native window, until it is made.
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace platform
