#include "platform/framework/CWinApp.h"

#include "platform/framework/CWnd.h"
#include "platform/framework/Constants.h"
#include "platform/model/Host.h"
#include "platform/model/ModalRun.h"
#include "platform/model/Resources.h"

int CWinApp::Run()
{
    platform::CurrentHost().RunMessageLoop();
    return ExitInstance();
}

HICON CWinApp::LoadIcon(UINT id) const
{
    return platform::FindIcon(id);
}

void CWinApp::OnHelp()
{
    // The model has no help viewer: the help file is always as good as missing.
    platform::MessageBoxRequest request;
    request.owner = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    request.text = MissingHelpFileText();
    request.caption = m_appName;
    request.type = MB_OK | MB_ICONEXCLAMATION;
    platform::RunMessageBox(request);
}
