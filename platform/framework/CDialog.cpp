/*
 * Gives dialogs their data exchange and default buttons: WM_INITDIALOG reaches OnInitDialog, which
 * fills the controls from members through DoDataExchange. OK reads the controls back the same way
 * before ending with IDOK, while Cancel ends with IDCANCEL without reading them.
 */
#include "platform/framework/CDialog.h"

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    // Returns TRUE in every case, so OnOK always goes on to EndDialog(IDOK).
    return TRUE;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
        return OnInitDialog();
    return CWnd::WindowProc(message, wParam, lParam);
}

void CDialog::OnOK()
{
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

const MessageMap* CDialog::GetMessageMap() const
{
    return GetThisMessageMap();
}

const MessageMap* CDialog::GetThisMessageMap()
{
    // OK and Cancel reach the virtual handlers unless a derived map takes them first.
    static const MessageMapEntry entries[] = {
        CommandEntry<&CDialog::OnOK>(IDOK),
        CommandEntry<&CDialog::OnCancel>(IDCANCEL),
    };
    static const MessageMap map(CWnd::GetThisMessageMap(), entries);
    return &map;
}
