// The program's entry point on Windows: it runs the application object.

#include "platform/framework/CWinApp.h"

#include <commctrl.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    // The manifest asks for version 6 of the common controls; this loads them.
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, sizeof path);
    char* argv[] = {path, nullptr};
    return AfxWinMain(1, argv);
}
