#include "platform/qt/DesktopApplication.h"

namespace platform {

namespace {

// QApplication keeps a reference to the count and the array for its whole
// life, so they live as long as the program.
char g_programName[] = "wloom";
char* g_arguments[] = {g_programName, nullptr};
int g_argumentCount = 1;

}  // namespace

DesktopApplication::DesktopApplication(int, char**) : QApplication(g_argumentCount, g_arguments)
{
    // Qt names a window after the application when its caption is empty; an
    // empty caption stays empty here, as the dialogs ask.
    setApplicationName(QString());
    setDesktopFileName(QStringLiteral("wloom"));
}

}  // namespace platform
