/*
 * Three statics hold the state: the live top-level windows, which the model owns; a graveyard of
 * destroyed windows; and the active window. Destroyed windows move from the live list to the
 * graveyard and are freed only when no message is being dispatched. IsWindow looks in the live
 * trees, so a window in the graveyard counts as gone. SetActiveWindow stamps each activation with
 * a rising counter, and NextActiveWindow uses that stamp as the windows' order on screen.
 */
#include "platform/model/TopLevelWindows.h"

#include <algorithm>

#include "platform/framework/CWinApp.h"
#include "platform/framework/CWnd.h"
#include "platform/model/Dispatch.h"
#include "platform/model/Host.h"
#include "platform/model/ModalRun.h"

namespace platform {

namespace {

std::vector<std::unique_ptr<Window>>& LiveTopLevel()
{
    static std::vector<std::unique_ptr<Window>> windows;
    return windows;
}

// Destroyed windows wait here until no message handler can still hold them.
std::vector<std::unique_ptr<Window>>& Graveyard()
{
    static std::vector<std::unique_ptr<Window>> windows;
    return windows;
}

Window*& ActiveWindowSlot()
{
    static Window* active = nullptr;
    return active;
}

}  // namespace

Window* NextActiveWindow(const Window& leaving)
{
    Window* owner = leaving.Owner();
    auto takesInput = [&leaving](const Window* w) {
        return w && w != &leaving && IsWindow(w) && w->IsVisibleFlag() && w->IsEnabled();
    };
    // While a desktop box is open, the owner is returned even if it cannot take input.
    if (takesInput(owner) || DesktopBoxesOpen() > 0)
        return owner;
    Window* next = nullptr;
    for (const auto& w : LiveTopLevel())
        if (takesInput(w.get()) && (!next || w->ActivatedAt() > next->ActivatedAt()))
            next = w.get();
    return next ? next : owner;
}

namespace {

// Depth-first search through child windows only; owned windows are separate trees and are not
// searched.
bool Contains(const Window& tree, const Window* window)
{
    if (&tree == window)
        return true;
    for (const auto& child : tree.Children())
        if (Contains(*child, window))
            return true;
    return false;
}

}  // namespace

Window& AddTopLevelWindow(std::unique_ptr<Window> window)
{
    LiveTopLevel().push_back(std::move(window));
    return *LiveTopLevel().back();
}

namespace {

void CollectIfIdle()
{
    // A handler further up the stack may still hold a destroyed window, so its memory stays until
    // dispatch depth is back to zero.
    if (DispatchDepth() == 0)
        Graveyard().clear();
}

}  // namespace

void DestroyWindow(Window& window)
{
    // A second call for the same window, made while it is being destroyed, returns at once.
    if (window.m_destroying)
        return;
    window.m_destroying = true;

    // Owned windows go first, as on the desktop; meanwhile this one still
    // takes the messages they send it as they go.
    const std::vector<Window*> owned = window.m_owned;
    for (Window* w : owned)
        DestroyWindow(*w);

    // The focus is cleared while the window is still live, so GetFocus never returns a destroyed
    // control.
    if (Window* focus = GetFocus(); focus && Contains(window, focus))
        window.TopLevel().SetFocusedChild(nullptr);
    if (ActiveWindowSlot() == &window)
        SetActiveWindow(NextActiveWindow(window));

    if (window.m_peer) {
        CurrentHost().WindowDestroyed(window);
        window.m_peer = nullptr;
    }

    // Read before MarkTreeDestroyed, which detaches the wrapper.
    CWnd* wrapper = window.Wrapper();
    window.MarkTreeDestroyed();
    window.SetOwner(nullptr);
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd && app->m_pMainWnd == wrapper)
        app->m_pMainWnd = nullptr;

    auto& live = LiveTopLevel();
    auto it = std::find_if(live.begin(), live.end(), [&](const auto& w) { return w.get() == &window; });
    if (it != live.end()) {
        // Moved, not freed: the caller may be inside this window's own handler.
        Graveyard().push_back(std::move(*it));
        live.erase(it);
    }
    // The wrapper hears of it last; a modeless dialog may delete itself here.
    if (wrapper)
        wrapper->PostNcDestroy();
    CollectIfIdle();
}

void CollectDestroyedWindows()
{
    CollectIfIdle();
}

bool IsWindow(const Window* window)
{
    if (!window)
        return false;
    // The first tree that holds the window decides, and a window in no live tree gives false.
    for (const auto& top : LiveTopLevel())
        if (Contains(*top, window))
            return !window->IsDestroyed();
    return false;
}

std::vector<Window*> TopLevelWindows()
{
    std::vector<Window*> windows;
    for (const auto& w : LiveTopLevel())
        windows.push_back(w.get());
    return windows;
}

Window* GetFocus()
{
    Window* active = ActiveWindowSlot();
    if (!active)
        return nullptr;
    // As on Windows, an active window that is minimized holds the focus
    // itself: it shows no control to take it.
    return active->IsMinimized() ? active : active->FocusedChild();
}

void SetFocus(Window* window)
{
    if (!window)
        return;
    Window& top = window->TopLevel();
    Window* previous = top.FocusedChild();
    SetActiveWindow(&top);
    // The window is activated even when the focus does not move, so the activation stamp still
    // rises.
    if (previous == window)
        return;
    // Focusing the top-level window itself leaves no control holding the focus.
    top.SetFocusedChild(window == &top ? nullptr : window);
    if (previous && previous->Peer())
        CurrentHost().WindowChanged(*previous, Change::Focus);
    if (window->Peer())
        CurrentHost().WindowChanged(*window, Change::Focus);
}

Window* GetActiveWindow()
{
    return ActiveWindowSlot();
}

void SetActiveWindow(Window* window)
{
    // Zero means never active. For example, A activated and then B get 1 and 2, so B comes first
    // in NextActiveWindow.
    static std::uint64_t activations = 0;
    if (window)
        window->m_activatedAt = ++activations;
    ActiveWindowSlot() = window;
}

}  // namespace platform
