// The program's entry point on Windows: it runs the application object.

#include "platform/framework/CWinApp.h"

#include <commctrl.h>

#include <string>

#include "text/ShownText.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    // The manifest asks for version 6 of the common controls; this loads them.
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    // The program's path as UTF-8, so that a folder named in any script
    // still finds the help file beside it.
    wchar_t wide[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, wide, MAX_PATH);
    std::string path = text::Utf8FromUtf16(reinterpret_cast<const char16_t*>(wide));
    char* argv[] = {path.data(), nullptr};
    return AfxWinMain(1, argv);
}
