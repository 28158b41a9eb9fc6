/*
 * Implements CWnd's window operations over m_hWnd. Most of them return 0, FALSE, nullptr or an
 * empty rectangle when no window is attached. Windows named by handle come back as objects through
 * HandleMap, which gives the attached object or a wrapper it owns. The destructor clears the
 * main-window pointer and detaches from HandleMap. ShowWindow and DestroyWindow hand the
 * activation on first. DefWindowProc sends F1 help to the main window and otherwise calls the
 * window procedure that was replaced, if there is one.
 */
#include "platform/framework/CWnd.h"

#include <cctype>
#include <cstring>
#include <vector>

#include "platform/framework/CMenu.h"
#include "platform/framework/CWinApp.h"
#include "platform/win32/ClippedText.h"
#include "platform/win32/HandleMap.h"
#include "platform/win32/ModalLoop.h"
#include "platform/win32/WindowProcedures.h"
#include "platform/win32/WindowText.h"

using platform::win32::HandleMap;

CWnd::~CWnd()
{
    // This keeps m_pMainWnd from naming a destroyed object, which DefWindowProc would dereference.
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this)
        app->m_pMainWnd = nullptr;
    const platform::win32::WindowRecord* record = HandleMap::Find(m_hWnd);
    // Only the object attached in HandleMap owns the window; a wrapper, or an object whose window
    // was already forgotten, just drops its handle.
    if (!m_hWnd || !record || record->attached != this) {
        m_hWnd = nullptr;
        return;
    }
    // A dialog object takes its window with it; a control member only lets go.
    const HWND window = m_hWnd;
    HandleMap::Detach(*this);
    // Detaching first means lookups made during the destruction no longer find this object. Only
    // top-level windows are destroyed; child controls stay with their dialog.
    if (!(GetWindowLongPtrA(window, GWL_STYLE) & WS_CHILD))
        ::DestroyWindow(window);
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    return HandleMap::Object(hWnd);
}

void CWnd::SetWindowText(const char* text)
{
    if (!m_hWnd)
        return;
    platform::win32::WriteWindowText(m_hWnd, text ? text : "");
}

void CWnd::GetWindowText(CString& text) const
{
    if (!m_hWnd) {
        text.Empty();
        return;
    }
    text = platform::win32::ReadWindowText(m_hWnd);
}

int CWnd::GetWindowTextLength() const
{
    // The length is counted on the text as read back into a CString.
    return GetWindowText().GetLength();
}

void CWnd::ShowWholeTextWhenClipped(std::initializer_list<int> controlIds)
{
    if (m_hWnd)
        platform::win32::ShowWholeTextWhenClipped(m_hWnd, controlIds);
}

CWnd* CWnd::GetDlgItem(int id) const
{
    return m_hWnd ? FromHandle(::GetDlgItem(m_hWnd, id)) : nullptr;
}

int CWnd::GetDlgCtrlID() const
{
    return m_hWnd ? ::GetDlgCtrlID(m_hWnd) : 0;
}

CWnd* CWnd::GetParent() const
{
    return m_hWnd ? FromHandle(::GetParent(m_hWnd)) : nullptr;
}

DWORD CWnd::GetStyle() const
{
    return m_hWnd ? static_cast<DWORD>(GetWindowLongPtrA(m_hWnd, GWL_STYLE)) : 0;
}

DWORD CWnd::GetExStyle() const
{
    return m_hWnd ? static_cast<DWORD>(GetWindowLongPtrA(m_hWnd, GWL_EXSTYLE)) : 0;
}

BOOL CWnd::ShowWindow(int showCommand)
{
    if (!m_hWnd)
        return FALSE;
    // Hiding the active window would leave Windows to choose the next active one; HandOnActivation
    // makes that choice first.
    if (showCommand == SW_HIDE)
        platform::win32::HandOnActivation(m_hWnd);
    return ::ShowWindow(m_hWnd, showCommand);
}

BOOL CWnd::IsWindowVisible() const
{
    return m_hWnd && ::IsWindowVisible(m_hWnd);
}

BOOL CWnd::EnableWindow(BOOL enable)
{
    if (!m_hWnd)
        return FALSE;
    // A control disabled while it has the focus would leave its dialog with
    // none, and the keyboard dead there: the focus goes on to the next tab
    // stop first, as Tab would take it.
    const HWND dialog = ::GetParent(m_hWnd);
    // A top-level window has no dialog to pass the focus on in, hence the WS_CHILD check.
    if (!enable && ::GetFocus() == m_hWnd && dialog && (GetWindowLongPtrA(m_hWnd, GWL_STYLE) & WS_CHILD))
        ::SendMessageA(dialog, WM_NEXTDLGCTL, 0, FALSE);
    return ::EnableWindow(m_hWnd, enable);
}

BOOL CWnd::IsWindowEnabled() const
{
    return m_hWnd && ::IsWindowEnabled(m_hWnd);
}

void CWnd::CheckDlgButton(int id, UINT check)
{
    if (m_hWnd)
        ::CheckDlgButton(m_hWnd, id, check);
}

UINT CWnd::IsDlgButtonChecked(int id) const
{
    return m_hWnd ? ::IsDlgButtonChecked(m_hWnd, id) : BST_UNCHECKED;
}

int CWnd::MessageBox(const char* text, const char* caption, UINT type)
{
    // The box is owned by the top-level window, so it is modal to the whole dialog even when this
    // object is a control.
    const HWND owner = m_hWnd ? GetAncestor(m_hWnd, GA_ROOT) : nullptr;
    const std::wstring shownCaption = platform::win32::WideShownText(caption ? caption : "");
    // A null caption stays null, so Windows shows its default caption.
    return ::MessageBoxW(owner, platform::win32::WideShownText(text ? text : "").c_str(),
                         caption ? shownCaption.c_str() : nullptr, type);
}

CMenu* CWnd::GetMenu() const
{
    // The wrapper is recorded under this window's top-level window and is freed when that tree is
    // forgotten.
    return m_hWnd ? HandleMap::Menu(::GetMenu(m_hWnd), m_hWnd) : nullptr;
}

CMenu* CWnd::GetSystemMenu(BOOL revert) const
{
    return m_hWnd ? HandleMap::Menu(::GetSystemMenu(m_hWnd, revert), m_hWnd) : nullptr;
}

HICON CWnd::GetIcon(BOOL bigIcon) const
{
    return m_hWnd ? reinterpret_cast<HICON>(::SendMessageA(m_hWnd, WM_GETICON, bigIcon ? ICON_BIG : ICON_SMALL, 0))
                  : nullptr;
}

BOOL CWnd::IsIconic() const
{
    return m_hWnd && ::IsIconic(m_hWnd);
}

void CWnd::GetClientRect(RECT* rect) const
{
    // With no window or a failed call, the rectangle is zeroed rather than left as it was.
    if (!m_hWnd || !::GetClientRect(m_hWnd, rect))
        *rect = RECT{};
}

void CWnd::GetWindowRect(RECT* rect) const
{
    if (!m_hWnd || !::GetWindowRect(m_hWnd, rect))
        *rect = RECT{};
}

CWnd* CWnd::SetFocus()
{
    // Gives the object of the window that had the focus before, possibly a new wrapper.
    return FromHandle(m_hWnd ? ::SetFocus(m_hWnd) : nullptr);
}

CWnd* CWnd::GetFocus()
{
    return FromHandle(::GetFocus());
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_hWnd ? ::SendMessageW(m_hWnd, message, wParam, lParam) : 0;
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    // This is called while the window is still the active one, the case that HandOnActivation acts
    // on.
    platform::win32::HandOnActivation(m_hWnd);
    return ::DestroyWindow(m_hWnd);
}

LRESULT CWnd::Default()
{
    const platform::win32::CurrentMessage& current = platform::win32::CurrentlyHandledMessage();
    return DefWindowProc(current.message, current.wParam, current.lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_hWnd)
        return 0;
    // F1 asks for help: the application's Help command, through the main window.
    if (message == WM_HELP) {
        const CWinApp* app = AfxGetApp();
        if (app && app->m_pMainWnd && app->m_pMainWnd->m_hWnd) {
            // TRUE tells the sender that help was handled. Without a main window, WM_HELP falls
            // through to the default handling.
            app->m_pMainWnd->SendMessage(WM_COMMAND, MAKEWPARAM(ID_HELP, 0), 0);
            return TRUE;
        }
    }
    const platform::win32::WindowRecord* record = HandleMap::Find(m_hWnd);
    // A subclassed window passes messages on to its earlier procedure; other windows get the
    // system default.
    if (record && record->original)
        return ::CallWindowProcW(record->original, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

// The window style itself, which is what the shell's DragAcceptFiles sets:
// calling that would load the shell's library at start-up.
void CWnd::DragAcceptFiles(BOOL accept)
{
    if (!m_hWnd)
        return;
    const LONG_PTR style = GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE);
    // Only the WS_EX_ACCEPTFILES bit changes.
    SetWindowLongPtrW(m_hWnd, GWL_EXSTYLE, accept ? (style | WS_EX_ACCEPTFILES) : (style & ~LONG_PTR{WS_EX_ACCEPTFILES}));
}
