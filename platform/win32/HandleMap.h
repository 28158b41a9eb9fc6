#pragma once

// Which framework object stands for which Win32 handle. An object attached
// to a window (a dialog, or a control member attached by data exchange)
// answers for it; any other window a caller asks about gets a wrapper that
// lives as long as the window's top-level window. Menus get one wrapper per
// handle, also for as long as the window that showed them.

#include <functional>
#include <memory>
#include <vector>

#include "platform/framework/Types.h"

class CWnd;
class CMenu;

namespace platform::win32 {

// What the framework keeps about one window.
struct WindowRecord {
    CWnd* attached = nullptr;
    std::unique_ptr<CWnd> wrapper;  // For callers, when nothing is attached.
    HWND root = nullptr;            // The top-level window it goes with.
    WNDPROC original = nullptr;     // The window procedure before ours, when we took it over.
    bool modal = false;             // A dialog: run by DoModal.
    bool ended = false;             // A modal dialog: EndDialog was called.
    int result = 0;
    std::vector<std::function<void()>> whenPainted;  // Work waiting for the first paint.
};

class HandleMap {
public:
    // The record of a window, or nullptr when the framework has none.
    static WindowRecord* Find(HWND hWnd);
    // The attached object, else a wrapper made now; nullptr for no window.
    static CWnd* Object(HWND hWnd);
    // Attaches an object to a window; the object's m_hWnd names the window.
    static WindowRecord& Attach(HWND hWnd, CWnd& object);
    // Lets go of an attached object; the window stays as it is.
    static void Detach(CWnd& object);
    // The top-level window `root` is going: detach every object of its
    // windows, and free their wrappers and those of its menus.
    static void ForgetTree(HWND root);

    // The wrapper of a menu shown by `window` (or by the window of `parent`).
    static CMenu* Menu(HMENU menu, HWND window);
    static CMenu* SubMenu(HMENU menu, const CMenu& parent);
};

}  // namespace platform::win32
