// The program's entry point on the desktop: Qt shows the window model, and
// the framework runs the application object.

#include "platform/framework/CWinApp.h"
#include "platform/qt/DesktopApplication.h"
#include "platform/qt/QtHost.h"

int main(int argc, char** argv)
{
    platform::DesktopApplication application(argc, argv);
    platform::QtHost host;
    host.UseOpenDialog(platform::QtHost::OpenDialog::DesktopsWhereOffered);
    platform::InstallHost(&host);
    const int status = AfxWinMain(argc, argv);
    platform::InstallHost(nullptr);
    return status;
}
