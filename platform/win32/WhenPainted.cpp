#include "platform/win32/WhenPainted.h"

#include <utility>
#include <vector>

#include "platform/win32/HandleMap.h"

namespace platform::win32 {

namespace {

// Tells this timer from any the program sets on the window.
constexpr UINT_PTR WhenPaintedTimer = 0x5750;

void CALLBACK RunWaitingWork(HWND window, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(window, timer);
    WindowRecord* record = HandleMap::Find(window);
    if (!record)
        return;
    // Work may ask for more work; that waits for the next round.
    const std::vector<std::function<void()>> waiting = std::exchange(record->whenPainted, {});
    for (const std::function<void()>& work : waiting)
        work();
}

}  // namespace

void RunWhenPainted(HWND window, std::function<void()> work)
{
    WindowRecord* record = HandleMap::Find(window);
    if (!record) {
        work();
        return;
    }
    if (record->whenPainted.empty())
        SetTimer(window, WhenPaintedTimer, USER_TIMER_MINIMUM, &RunWaitingWork);
    record->whenPainted.push_back(std::move(work));
}

}  // namespace platform::win32
