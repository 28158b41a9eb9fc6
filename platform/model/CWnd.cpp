/*
 * Implements the window object's calls over the model window that m_hWnd points to. Most calls
 * first check for a window and, without one, return a neutral value or do nothing. Focus, messages
 * and destruction go to the platform's window functions, and message boxes go to RunMessageBox.
 * Menus come from the model window, and their wrapper objects are handed back rather than new
 * ones. The destructor decides whether the window goes with the object: a window without a parent
 * is destroyed, while a child control is only detached.
 */
#include "platform/framework/CWnd.h"

#include "platform/framework/CMenu.h"
#include "platform/framework/CWinApp.h"
#include "platform/model/DialogManager.h"
#include "platform/model/Dispatch.h"
#include "platform/model/Host.h"
#include "platform/model/Menu.h"
#include "platform/model/ModalRun.h"
#include "platform/model/TopLevelWindows.h"
#include "platform/model/Window.h"

using platform::Window;

CWnd::~CWnd()
{
    // The application's main-window pointer is cleared first, so it never refers to this object
    // after destruction.
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this)
        app->m_pMainWnd = nullptr;
    if (!m_hWnd)
        return;
    Window& window = *m_hWnd;
    // Another object now wraps this window, so this one only drops its handle and leaves the
    // window alone.
    if (window.Wrapper() != this) {
        m_hWnd = nullptr;
        return;
    }
    // A dialog object takes its window with it; a control member only lets go.
    if (window.Parent()) {
        window.Detach();
    } else {
        // Detaching before destroying means the window no longer names this object while it is
        // torn down.
        window.Detach();
        platform::DestroyWindow(window);
    }
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    return hWnd ? &hWnd->WrapperForCaller() : nullptr;
}

void CWnd::SetWindowText(const char* text)
{
    if (m_hWnd)
        m_hWnd->SetText(text ? text : "");
}

void CWnd::GetWindowText(CString& text) const
{
    text = m_hWnd ? CString(m_hWnd->Text()) : CString();
}

int CWnd::GetWindowTextLength() const
{
    return m_hWnd ? static_cast<int>(m_hWnd->Text().size()) : 0;
}

void CWnd::ShowWholeTextWhenClipped(std::initializer_list<int> controlIds)
{
    if (!m_hWnd)
        return;
    for (const int id : controlIds)
        if (Window* control = m_hWnd->ChildById(id))
            control->SetShowsWholeText(true);
}

CWnd* CWnd::GetDlgItem(int id) const
{
    if (!m_hWnd)
        return nullptr;
    Window* child = m_hWnd->ChildById(id);
    return child ? &child->WrapperForCaller() : nullptr;
}

int CWnd::GetDlgCtrlID() const
{
    return m_hWnd ? m_hWnd->Id() : 0;
}

CWnd* CWnd::GetParent() const
{
    if (!m_hWnd)
        return nullptr;
    // A window without a parent reports its owner instead, so a dialog's parent is the window that
    // owns it.
    Window* parent = m_hWnd->Parent() ? m_hWnd->Parent() : m_hWnd->Owner();
    return FromHandle(parent);
}

DWORD CWnd::GetStyle() const
{
    return m_hWnd ? m_hWnd->Style() : 0;
}

DWORD CWnd::GetExStyle() const
{
    return m_hWnd ? m_hWnd->ExStyle() : 0;
}

BOOL CWnd::ShowWindow(int showCommand)
{
    if (!m_hWnd)
        return FALSE;
    // The result is the window's own visibility flag from before the change, not the new state.
    const BOOL wasVisible = m_hWnd->IsVisibleFlag();
    switch (showCommand) {
    case SW_HIDE:
        m_hWnd->SetVisible(false);
        break;
    case SW_MINIMIZE:
        m_hWnd->SetVisible(true);
        m_hWnd->SetMinimized(true);
        break;
    case SW_RESTORE:
        m_hWnd->SetVisible(true);
        m_hWnd->SetMinimized(false);
        break;
    // Every other command only shows the window and leaves its minimized state as it is.
    default:
        m_hWnd->SetVisible(true);
        break;
    }
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
    return m_hWnd && m_hWnd->IsShown();
}

BOOL CWnd::EnableWindow(BOOL enable)
{
    if (!m_hWnd)
        return FALSE;
    // The result is whether the window was disabled before this call.
    const BOOL wasDisabled = !m_hWnd->IsEnabled();
    if (!enable)
        platform::PassFocusOn(*m_hWnd);
    m_hWnd->SetEnabled(enable != FALSE);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    return m_hWnd && m_hWnd->IsEnabled();
}

void CWnd::CheckDlgButton(int id, UINT check)
{
    if (m_hWnd)
        if (Window* button = m_hWnd->ChildById(id))
            button->SetCheck(check);
}

UINT CWnd::IsDlgButtonChecked(int id) const
{
    if (!m_hWnd)
        return BST_UNCHECKED;
    Window* button = m_hWnd->ChildById(id);
    // Only checkable controls report a check; any other child, or a missing one, reads as
    // unchecked.
    return button && button->IsCheckable() ? button->Check() : BST_UNCHECKED;
}

int CWnd::MessageBox(const char* text, const char* caption, UINT type)
{
    platform::MessageBoxRequest request;
    // The box belongs to the top-level window, and a null caption is shown as "Error".
    request.owner = m_hWnd ? &m_hWnd->TopLevel() : nullptr;
    request.text = text ? text : "";
    request.caption = caption ? caption : "Error";
    request.type = type;
    return platform::RunMessageBox(request);
}

CMenu* CWnd::GetMenu() const
{
    return m_hWnd && m_hWnd->MenuBar() ? &m_hWnd->MenuBar()->Wrapper() : nullptr;
}

CMenu* CWnd::GetSystemMenu(BOOL revert) const
{
    if (!m_hWnd || !(m_hWnd->Style() & WS_SYSMENU))
        return nullptr;
    // With revert set, the system menu is rebuilt from the style and null is returned; otherwise
    // it is built once, on first use.
    if (revert || !m_hWnd->SystemMenu()) {
        m_hWnd->SetSystemMenu(platform::Menu::SystemMenu(m_hWnd->Style(), m_hWnd));
        if (revert)
            return nullptr;
    }
    return &m_hWnd->SystemMenu()->Wrapper();
}

HICON CWnd::GetIcon(BOOL bigIcon) const
{
    return m_hWnd ? m_hWnd->Icon(bigIcon ? ICON_BIG : ICON_SMALL) : nullptr;
}

BOOL CWnd::IsIconic() const
{
    return m_hWnd && m_hWnd->IsMinimized();
}

void CWnd::GetClientRect(RECT* rect) const
{
    *rect = m_hWnd ? m_hWnd->ClientRect() : RECT{};
}

void CWnd::GetWindowRect(RECT* rect) const
{
    *rect = m_hWnd ? m_hWnd->Rect() : RECT{};
}

CWnd* CWnd::SetFocus()
{
    // The old focus is read before the focus moves, so that it can be returned.
    CWnd* previous = GetFocus();
    if (m_hWnd)
        platform::SetFocus(m_hWnd);
    return previous;
}

CWnd* CWnd::GetFocus()
{
    return FromHandle(platform::GetFocus());
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_hWnd ? platform::SendMessage(*m_hWnd, message, wParam, lParam) : 0;
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    platform::DestroyWindow(*m_hWnd);
    return TRUE;
}

LRESULT CWnd::Default()
{
    // Replays the message now being dispatched through the default handling, so it only gives a
    // meaningful result while a message is being handled.
    const platform::CurrentMessage& current = platform::CurrentlyHandledMessage();
    return DefWindowProc(current.message, current.wParam, current.lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_hWnd ? platform::DefWindowProc(*m_hWnd, message, wParam, lParam) : 0;
}

void CWnd::DragAcceptFiles(BOOL accept)
{
    // Sets or clears WS_EX_ACCEPTFILES, the flag that DropFiles looks for as it walks up from the
    // window under the drop.
    if (m_hWnd)
        m_hWnd->SetExStyle(accept ? (m_hWnd->ExStyle() | WS_EX_ACCEPTFILES) : (m_hWnd->ExStyle() & ~WS_EX_ACCEPTFILES));
}
