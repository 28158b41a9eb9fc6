#pragma once

// The window model's basic value types: integer widths, message parameters,
// rectangles and handles. The values and sizes are the desktop's; handles are
// pointers into the model.

#include <cstdint>

namespace platform {
class Window;
class Menu;
struct IconResource;
struct DeviceContext;
struct DroppedPaths;
}  // namespace platform

using BOOL = int;
using UINT = std::uint32_t;
using DWORD = std::uint32_t;
using WORD = std::uint16_t;
using SHORT = std::int16_t;
using BYTE = std::uint8_t;
using INT_PTR = std::intptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

constexpr BOOL FALSE = 0;
constexpr BOOL TRUE = 1;

// Handles are pointers into the window model; they never own what they name.
using HWND = platform::Window*;
using HMENU = platform::Menu*;
using HICON = const platform::IconResource*;
using HCURSOR = HICON;  // A cursor is shown from an icon resource, as on the desktop.
using HDC = platform::DeviceContext*;
// The files of one drop (WM_DROPFILES); the sender keeps them while the message is handled.
using HDROP = const platform::DroppedPaths*;

struct POINT {
    int x = 0;
    int y = 0;
};

struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    friend bool operator==(const RECT& a, const RECT& b)
    {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
};

// One message as a message loop takes it from the queue.
struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    POINT pt;
};

constexpr WORD LOWORD(std::uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
constexpr WORD HIWORD(std::uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
constexpr WPARAM MAKEWPARAM(UINT low, UINT high)
{
    return static_cast<WPARAM>((low & 0xFFFF) | ((high & 0xFFFF) << 16));
}

// Rounds a * b / c to the nearest integer, as dialog-unit conversion requires.
constexpr int MulDiv(int a, int b, int c)
{
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}
