#pragma once

// Handles the thread's messages through the framework's own message path
// until a state is reached: for work that waits for a window's paint or a
// timer, which comes within some tens of milliseconds.

#include <windows.h>

#include <functional>

#include "platform/win32/ModalLoop.h"

namespace quiz_test {

// True once `reached` holds; false if it still did not after ten seconds,
// a limit no slow machine comes near.
inline bool HandleMessagesUntil(const std::function<bool()>& reached)
{
    const ULONGLONG giveUp = GetTickCount64() + 10000;
    while (!reached()) {
        if (GetTickCount64() > giveUp)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            platform::win32::DeliverMessage(message);
    }
    return true;
}

}  // namespace quiz_test
