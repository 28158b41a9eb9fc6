/*
 * Keeps the one application object reachable through AfxGetApp and derives its names and help file
 * path from the executable's path. AfxWinMain runs it: the module path first, then InitInstance,
 * then either Run or, when start-up fails, destroying the main window and calling ExitInstance.
 */
#include "platform/framework/CWinApp.h"

#include "platform/framework/CWnd.h"

namespace {

CWinApp*& TheApp()
{
    static CWinApp* app = nullptr;
    return app;
}

}  // namespace

CWinApp::CWinApp(const char* appName) : m_givenName(appName ? appName : "")
{
    TheApp() = this;
    SetModulePath("");
}

CWinApp::~CWinApp()
{
    if (TheApp() == this)
        TheApp() = nullptr;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    return 0;
}

void CWinApp::SetModulePath(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    const std::string directory = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // A dot at position 0 is kept, so a name made only of an extension survives; for
    // "C:\app\tool.exe" the name is "tool" and the help path is "C:\app\tool.HLP".
    if (const std::size_t dot = name.find_last_of('.'); dot != std::string::npos && dot > 0)
        name.erase(dot);
    m_exeName = name;
    m_appName = m_givenName.empty() ? name : m_givenName;
    m_helpFilePath = directory + name + ".HLP";
    // These pointers point into the string members, so they hold only until the next call replaces
    // those strings.
    m_pszExeName = m_exeName.c_str();
    m_pszAppName = m_appName.c_str();
    m_pszHelpFilePath = m_helpFilePath.c_str();
}

std::string CWinApp::MissingHelpFileText() const
{
    const std::size_t slash = m_helpFilePath.find_last_of("/\\");
    return "Cannot find the help file " +
           (slash == std::string::npos ? m_helpFilePath : m_helpFilePath.substr(slash + 1)) + ".";
}

const MessageMap* CWinApp::GetMessageMap() const
{
    return GetThisMessageMap();
}

const MessageMap* CWinApp::GetThisMessageMap()
{
    static const MessageMap map(CCmdTarget::GetThisMessageMap());
    return &map;
}

CWinApp* AfxGetApp()
{
    return TheApp();
}

int AfxWinMain(int argc, char** argv)
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return 1;
    app->SetModulePath(argc > 0 && argv[0] ? argv[0] : "");
    if (!app->InitInstance()) {
        if (app->m_pMainWnd)
            app->m_pMainWnd->DestroyWindow();
        return app->ExitInstance();
    }
    return app->Run();
}
