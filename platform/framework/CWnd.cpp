/*
 * Builds the higher-level window operations on the basic ones: child texts are reached through
 * GetDlgItem, and radio groups through checks on each button. WindowProc dispatches messages:
 * commands go through OnCommand to this object's map and then to the application's, other messages
 * go to the class's map chain, and the rest go to DefWindowProc.
 */
#include "platform/framework/CWnd.h"

#include "platform/framework/CWinApp.h"

// What both versions of the window object share: it is written against the
// other operations of CWnd.

CString CWnd::GetWindowText() const
{
    CString text;
    GetWindowText(text);
    return text;
}

void CWnd::SetDlgItemText(int id, const char* text)
{
    if (CWnd* item = GetDlgItem(id))
        item->SetWindowText(text);
}

void CWnd::GetDlgItemText(int id, CString& text) const
{
    if (CWnd* item = GetDlgItem(id))
        item->GetWindowText(text);
    else
        text.Empty();
}

CString CWnd::GetDlgItemText(int id) const
{
    CString text;
    GetDlgItemText(id, text);
    return text;
}

void CWnd::CheckRadioButton(int firstId, int lastId, int checkId)
{
    // Identifiers are visited as a closed range, so firstId 1001 to lastId 1003 touches three
    // buttons, and a range with firstId above lastId touches none.
    for (int id = firstId; id <= lastId; ++id)
        CheckDlgButton(id, id == checkId ? BST_CHECKED : BST_UNCHECKED);
}

int CWnd::GetCheckedRadioButton(int firstId, int lastId) const
{
    for (int id = firstId; id <= lastId; ++id)
        if (IsDlgButtonChecked(id) == BST_CHECKED)
            return id;
    return 0;
}

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon)
{
    return reinterpret_cast<HICON>(
        SendMessage(WM_SETICON, bigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND)
        return OnCommand(wParam, lParam) ? 0 : DefWindowProc(message, wParam, lParam);
    if (const MessageMapEntry* entry = FindMessageEntry(message))
        return entry->invoke(*this, wParam, lParam);
    return DefWindowProc(message, wParam, lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (OnCmdMsg(id, code))
        return TRUE;
    // What a window's own map leaves goes to the application last.
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(id, code);
}

const MessageMap* CWnd::GetMessageMap() const
{
    return GetThisMessageMap();
}

const MessageMap* CWnd::GetThisMessageMap()
{
    static const MessageMap map(CCmdTarget::GetThisMessageMap());
    return &map;
}
