#pragma once

// The model's top-level windows, which it owns, and which of them is active
// and holds the focus.

#include <memory>
#include <vector>

#include "platform/model/Window.h"

namespace platform {

// Registers a new top-level window; the model owns it until it is destroyed.
Window& AddTopLevelWindow(std::unique_ptr<Window> window);
// Destroys the window: first the windows it owns, then itself and its
// children. The wrapper is detached and told last (PostNcDestroy). The
// memory goes once no message is being handled any more.
void DestroyWindow(Window& window);
// True while the window exists and has not been destroyed.
bool IsWindow(const Window* window);
std::vector<Window*> TopLevelWindows();

Window* GetFocus();
// Gives the focus to a control and makes its top-level window active.
void SetFocus(Window* window);
Window* GetActiveWindow();
void SetActiveWindow(Window* window);

// The window that becomes active when `leaving`, the active one, hides or
// goes, as on Windows: its owner when that takes input; else, while a
// desktop message box or Open dialog is open, that box (the owner stands for
// it here); else the next window down the screen's order, the one of the
// others that was active last and is shown and enabled. With none of those,
// the owner stays the one keys go to.
Window* NextActiveWindow(const Window& leaving);

}  // namespace platform
