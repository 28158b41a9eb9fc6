/*
 * Copies text between a dialog child and a member, in the direction the exchange's save flag sets.
 */
#include "platform/framework/CDataExchange.h"

#include "platform/framework/CWnd.h"

void DDX_Text(CDataExchange* pDX, int id, CString& value)
{
    if (pDX->m_bSaveAndValidate)
        pDX->m_pDlgWnd->GetDlgItemText(id, value);
    else
        pDX->m_pDlgWnd->SetDlgItemText(id, value);
}
