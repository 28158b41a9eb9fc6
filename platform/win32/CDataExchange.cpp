/*
 * Attaches a control object to the dialog's child with that id, unless the object already has a
 * window or the dialog has none.
 */
#include "platform/framework/CDataExchange.h"

#include "platform/framework/CWnd.h"
#include "platform/win32/HandleMap.h"

void DDX_Control(CDataExchange* pDX, int id, CWnd& control)
{
    const HWND dialog = pDX->m_pDlgWnd->m_hWnd;
    if (control.m_hWnd || !dialog)
        return;
    if (const HWND child = GetDlgItem(dialog, id))
        platform::win32::HandleMap::Attach(child, control);
}
