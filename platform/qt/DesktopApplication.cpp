#include "platform/qt/DesktopApplication.h"

#include <QPlatformSurfaceEvent>
#include <QWindow>

#include "platform/qt/ExtensionIconStyle.h"

#include <cstdlib>
#include <filesystem>

namespace platform {

namespace {

// QApplication keeps a reference to the count and the array for its whole
// life, so they live as long as the program.
char g_programName[] = "wloom";
char g_noName[] = "";
char* g_arguments[] = {g_programName, nullptr};
int g_argumentCount = 1;

// With no session bus named, libdbus looks for $XDG_RUNTIME_DIR/bus and
// otherwise "autolaunches" one through X11: it starts dbus-launch and a
// dbus-daemon that outlive the program and writes ~/.dbus/session-bus/.
// Where neither names a bus there is none to use, so the address is set to
// one of a transport that no bus library has: libdbus then fails to connect
// instead of starting a bus (an empty address counts as none set), and the
// accessibility bridge and the rest of Qt go without. A session with a bus is
// left as it is.
void KeepSessionBusFromAutolaunching()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QString runtimeFolder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    std::error_code noThrow;
    if (!runtimeFolder.isEmpty() &&
        std::filesystem::is_socket(std::filesystem::path(runtimeFolder.toStdString()) / "bus", noThrow))
        return;
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

// The argument count for QApplication, after the bus is settled: Qt may
// connect to it while QApplication is being made.
int& ArgumentCountBusSettled()
{
    KeepSessionBusFromAutolaunching();
    return g_argumentCount;
}

}  // namespace

DesktopApplication::DesktopApplication(int, char**) : QApplication(ArgumentCountBusSettled(), g_arguments)
{
    FontConfigLoad::Wait();
    setDesktopFileName(QStringLiteral("wloom"));
    // The application owns the style and deletes it at the end.
    setStyle(new ExtensionIconStyle);
    // Qt shows the application's name in a window whose caption is empty,
    // and takes that name from the program's name; a caption here stays as
    // the dialog sets it, empty included. The window system learns the
    // program's name (X11's WM_CLASS) once, with the first native window,
    // so the name goes as soon as that window is made (eventFilter).
    installEventFilter(this);
}

bool DesktopApplication::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::PlatformSurface && watched->isWindowType() &&
        static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() == QPlatformSurfaceEvent::SurfaceCreated) {
        removeEventFilter(this);
        g_arguments[0] = g_noName;
        setApplicationName(QString());
        // The window's caption went to the window system with the name.
        auto* window = static_cast<QWindow*>(watched);
        window->setTitle(window->title());
    }
    return QApplication::eventFilter(watched, event);
}

}  // namespace platform
