/*
 * Gathers every descendant window of a parent with one EnumChildWindows call, whose callback
 * appends each handle to a vector.
 */
#include "platform/win32/ChildWindows.h"

namespace platform::win32 {

namespace {

BOOL CALLBACK Collect(HWND child, LPARAM found)
{
    reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
    return TRUE;
}

}  // namespace

std::vector<HWND> ChildWindows(HWND parent)
{
    std::vector<HWND> children;
    EnumChildWindows(parent, &Collect, reinterpret_cast<LPARAM>(&children));
    return children;
}

}  // namespace platform::win32
