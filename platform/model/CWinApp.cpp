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
    const std::string& path = m_helpFilePath;
    const std::size_t slash = path.find_last_of("/\\");
    const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    platform::MessageBoxRequest request;
    request.owner = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    request.text = "Cannot find the help file " + file + ".";
    request.caption = m_appName;
    request.type = MB_OK | MB_ICONEXCLAMATION;
    platform::RunMessageBox(request);
}
