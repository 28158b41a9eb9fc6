#include "platform/framework/CWinApp.h"

#include "platform/framework/CWnd.h"

int CWinApp::Run()
{
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return ExitInstance();
}

HICON CWinApp::LoadIcon(UINT id) const
{
    return ::LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id));
}

// The system's help viewer, on the help file named after the executable.
void CWinApp::OnHelp()
{
    const HWND main = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    WinHelpA(main, m_pszHelpFilePath, HELP_FINDER, 0);
}
