#pragma once

// Work a window can do after it has painted for the first time: what no
// learner needs in the first moments (such as tooltips) then costs the
// window's showing nothing. A timer's message comes only when no paint is
// due, so the work runs once the window and its controls have painted.

#include <functional>

#include "platform/framework/Types.h"

namespace platform::win32 {

// Runs `work` once `window` has painted, in the order given; at once for a
// window the framework does not know. Work left when the window goes is
// dropped with it.
void RunWhenPainted(HWND window, std::function<void()> work);

}  // namespace platform::win32
