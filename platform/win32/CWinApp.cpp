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

void CWinApp::OnHelp()
{
    const HWND main = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    if (GetFileAttributesA(m_pszHelpFilePath) == INVALID_FILE_ATTRIBUTES) {
        // The box belongs to the main window, unless a modal dialog (the
        // About box) keeps that disabled: then to the window F1 was pressed
        // in, which becomes active again when the box ends.
        const HWND active = GetActiveWindow();
        const HWND owner = main && !IsWindowEnabled(main) && active ? active : main;
        ::MessageBoxA(owner, MissingHelpFileText().c_str(), m_pszAppName, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    WinHelpA(main, m_pszHelpFilePath, HELP_FINDER, 0);
}
