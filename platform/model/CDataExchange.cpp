/*
 * Binds a control object to the dialog's child with that identifier, unless the object is already
 * bound or the dialog has no window.
 */
#include "platform/framework/CDataExchange.h"

#include "platform/framework/CWnd.h"
#include "platform/model/Window.h"

void DDX_Control(CDataExchange* pDX, int id, CWnd& control)
{
    if (control.m_hWnd || !pDX->m_pDlgWnd->m_hWnd)
        return;
    if (platform::Window* child = pDX->m_pDlgWnd->m_hWnd->ChildById(id))
        child->Attach(control);
}
