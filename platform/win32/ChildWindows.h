#pragma once

// Every child window of a window, from one enumeration. Under Wine each
// request to the window system is a round trip to its server (70 us on an
// idle machine), and an enumeration or a walk with GetWindow makes one for
// each window it meets: a dialog that needs its controls for several things
// at start-up asks for them once.

#include <vector>

#include "platform/framework/Types.h"

namespace platform::win32 {

std::vector<HWND> ChildWindows(HWND parent);

}  // namespace platform::win32
