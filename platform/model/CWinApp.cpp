#include "platform/framework/CWinApp.h"

#include "platform/framework/CWnd.h"
#include "platform/framework/Constants.h"
#include "platform/model/Host.h"
#include "platform/model/ModalRun.h"
#include "platform/model/Resources.h"
#include "platform/model/TopLevelWindows.h"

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
    // The box belongs to the main window, unless a modal dialog (the About
    // box) keeps that disabled: then to the window F1 was pressed in, which
    // becomes active again when the box ends.
    platform::Window* main = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    platform::Window* active = platform::GetActiveWindow();
    platform::MessageBoxRequest request;
    request.owner = main && !main->IsEnabled() && active && platform::IsWindow(active) ? active : main;
    request.text = MissingHelpFileText();
    request.caption = m_appName;
    request.type = MB_OK | MB_ICONEXCLAMATION;
    platform::RunMessageBox(request);
}
