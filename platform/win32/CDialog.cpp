/*
 * Runs template dialogs: DoModal disables the owner, creates the dialog, runs a loop, then reads
 * the result that EndDialog stored and destroys the window; Create makes a modeless dialog.
 */
#include "platform/framework/CDialog.h"

#include "platform/win32/HandleMap.h"
#include "platform/win32/ModalLoop.h"
#include "platform/win32/WindowProcedures.h"

using platform::win32::HandleMap;


INT_PTR CDialog::DoModal()
{
    // An object already holding a window cannot run a second dialog; -1 reports this, as it does a
    // failed creation.
    if (m_hWnd)
        return -1;
    const HWND owner = platform::win32::ModalOwner(m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr);
    platform::win32::OwnerDisabler disabled(owner);

    platform::win32::DialogStart start{this, platform::Modality::Modal};
    const HWND dialog = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(m_nIDTemplate), owner,
                                           &platform::win32::DialogProc, reinterpret_cast<LPARAM>(&start));
    if (!dialog)
        return -1;
    // A dialog ended by its own initialisation is never shown.
    if (const platform::win32::WindowRecord* record = HandleMap::Find(dialog); record && !record->ended) {
        ShowWindow(SW_SHOWNORMAL);
        platform::win32::RunModalLoop(dialog);
    }
    const platform::win32::WindowRecord* record = HandleMap::Find(dialog);
    // A dialog closed without EndDialog, or whose record is gone, reports IDCANCEL.
    const int result = record && record->ended ? record->result : IDCANCEL;
    // The owner comes back before the dialog goes, so it becomes active again.
    disabled.Release();
    if (IsWindow(dialog))
        ::DestroyWindow(dialog);
    return result;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    if (m_hWnd)
        return FALSE;
    m_nIDTemplate = templateId;
    if (parent)
        m_pParentWnd = parent;
    // The owner is the parent's top-level ancestor, not the parent control itself.
    const HWND owner = m_pParentWnd && m_pParentWnd->m_hWnd ? GetAncestor(m_pParentWnd->m_hWnd, GA_ROOT) : nullptr;
    platform::win32::DialogStart start{this, platform::Modality::Modeless};
    const HWND dialog = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(templateId), owner,
                                           &platform::win32::DialogProc, reinterpret_cast<LPARAM>(&start));
    return dialog ? TRUE : FALSE;
}

void CDialog::EndDialog(int result)
{
    platform::win32::WindowRecord* record = HandleMap::Find(m_hWnd);
    if (!m_hWnd || !record)
        return;
    // A modeless dialog has no loop to end: it is only hidden, and the result is not kept.
    if (!record->modal) {
        ShowWindow(SW_HIDE);
        return;
    }
    // DoModal reads both fields once its loop returns.
    record->ended = true;
    record->result = result;
}
