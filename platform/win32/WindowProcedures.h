#pragma once

// The window procedures through which the system's messages reach the
// framework's objects.

#include "platform/framework/Modality.h"
#include "platform/framework/Types.h"

class CDialog;

namespace platform::win32 {

// What a dialog's creation hands to its dialog procedure.
struct DialogStart {
    CDialog* dialog = nullptr;
    Modality modality = Modality::Modeless;
};

// The dialog procedure of every framework dialog. At WM_INITDIALOG it
// attaches the object (the DialogStart is the creation parameter), takes
// over the window procedure so that the object sees every later message,
// and lets the object initialise itself. Every other message is left to the
// dialog manager's defaults.
INT_PTR CALLBACK DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

struct CurrentMessage {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};
// The message an object is handling right now (the innermost, when nested).
const CurrentMessage& CurrentlyHandledMessage();

}  // namespace platform::win32
