#pragma once

// The message loop of a modal dialog run, the owner such a run disables,
// and the window that becomes active when the active one goes.

#include "platform/framework/Types.h"

namespace platform::win32 {

// The owner of a modal run: the top-level window of the parent, or else the
// application's main window (never the dialog itself).
HWND ModalOwner(HWND parent, HWND self = nullptr);

// Delivers one message taken from the queue: the object of the top-level
// window it is meant for sees it first (PreTranslateMessage), then that
// dialog's dialog manager, then the window itself.
void DeliverMessage(MSG& message);

// Gets and delivers messages until the dialog's run has ended or the dialog
// is gone. Keys go to the dialog manager of the dialog they are meant for,
// so modeless dialogs keep their keyboard handling while a modal one runs.
// A WM_QUIT ends the loop and is posted again for the loop outside.
void RunModalLoop(HWND dialog);

// Hands the activation on before the active `leaving` hides or goes, to
// the window Windows gives it to: the owner when that takes input, else the
// topmost other shown and enabled window of this thread. Choosing it here
// keeps the choice the same on every system that runs the program; Wine at
// times passes over the windows above a disabled owner.
void HandOnActivation(HWND leaving);

// Disables a window for the life of this object, if it was enabled.
class OwnerDisabler {
public:
    explicit OwnerDisabler(HWND owner);
    ~OwnerDisabler();
    OwnerDisabler(const OwnerDisabler&) = delete;
    OwnerDisabler& operator=(const OwnerDisabler&) = delete;
    // Gives the owner back now, before the dialog's window goes, so that
    // the owner becomes the active window again.
    void Release();

private:
    HWND m_owner = nullptr;
};

}  // namespace platform::win32
