#include "platform/framework/CWinApp.h"

#include "platform/framework/CWnd.h"
#include "platform/win32/WindowText.h"
#include "text/ShownText.h"

int CWinApp::Run()
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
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
    const std::u16string helpFile = text::ShownText(m_pszHelpFilePath ? m_pszHelpFilePath : "");
    const auto* helpPath = reinterpret_cast<const wchar_t*>(helpFile.c_str());
    if (GetFileAttributesW(helpPath) == INVALID_FILE_ATTRIBUTES) {
        // The box belongs to the main window, unless a modal dialog (the
        // About box) keeps that disabled: then to the window F1 was pressed
        // in, which becomes active again when the box ends.
        const HWND active = GetActiveWindow();
        const HWND owner = main && !IsWindowEnabled(main) && active ? active : main;
        ::MessageBoxW(owner, platform::win32::WideShownText(MissingHelpFileText()).c_str(),
                      platform::win32::WideShownText(m_pszAppName ? m_pszAppName : "").c_str(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    WinHelpW(main, helpPath, HELP_FINDER, 0);
}
