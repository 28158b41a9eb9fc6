#include "platform/qt/DesktopApplication.h"

#include <QWindow>

namespace platform {

namespace {

// QApplication keeps a reference to the count and the array for its whole
// life, so they live as long as the program.
char g_programName[] = "wloom";
char g_noName[] = "";
char* g_arguments[] = {g_programName, nullptr};
int g_argumentCount = 1;

}  // namespace

DesktopApplication::DesktopApplication(int, char**) : QApplication(g_argumentCount, g_arguments)
{
    setDesktopFileName(QStringLiteral("wloom"));
    // Qt shows the application's name in a window whose caption is empty,
    // and takes that name from the program's name; a caption here stays as
    // the dialog sets it, empty included. The window system learns the
    // program's name (X11's WM_CLASS) once, with the first native window,
    // so that window is made before the name goes.
    {
        QWindow first;
        first.create();
    }
    g_arguments[0] = g_noName;
    setApplicationName(QString());
}

}  // namespace platform
