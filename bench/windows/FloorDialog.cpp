// The floor for the Windows start-up benchmark: the least a program can do to
// show a dialog from a resource, built with the same compiler and flags as the
// real program. It runs the dialog modally and ends when the dialog ends.

#include <windows.h>

#include <commctrl.h>

#include "FloorDialogIds.h"

namespace {

INT_PTR CALLBACK FloorProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        CheckRadioButton(dialog, IDC_FLOOR_FORWARD, IDC_FLOOR_BACKWARD, IDC_FLOOR_FORWARD);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    // Like the program, it asks for version 6 of the common controls in its
    // manifest, and loads them.
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    return static_cast<int>(DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_FLOOR), nullptr, FloorProc, 0));
}
