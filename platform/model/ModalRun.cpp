#include "platform/model/ModalRun.h"

#include "platform/framework/CWinApp.h"
#include "platform/framework/CWnd.h"
#include "platform/model/TopLevelWindows.h"

namespace platform {

namespace {

int g_desktopBoxes = 0;

// Counts a desktop box for as long as it is open.
struct DesktopBox {
    DesktopBox() { ++g_desktopBoxes; }
    ~DesktopBox() { --g_desktopBoxes; }
    DesktopBox(const DesktopBox&) = delete;
    DesktopBox& operator=(const DesktopBox&) = delete;
};

}  // namespace

int DesktopBoxesOpen()
{
    return g_desktopBoxes;
}

Window* ModalOwner(Window* parent, const Window* self)
{
    if (parent && IsWindow(parent))
        return &parent->TopLevel();
    CWinApp* app = AfxGetApp();
    Window* main = app && app->m_pMainWnd ? app->m_pMainWnd->m_hWnd : nullptr;
    return main && main != self && IsWindow(main) ? main : nullptr;
}

OwnerDisabler::OwnerDisabler(Window* owner) : m_owner(owner && owner->IsEnabled() ? owner : nullptr)
{
    if (m_owner)
        m_owner->SetEnabled(false);
}

OwnerDisabler::~OwnerDisabler()
{
    Release();
}

void OwnerDisabler::Release(const Window* box)
{
    if (m_owner && IsWindow(m_owner)) {
        m_owner->SetEnabled(true);
        // The owner becomes active again only where the box was: when the
        // learner has gone on to another window, the activation stays there.
        // While a desktop box is open, the owner stands for it.
        Window* active = GetActiveWindow();
        if (!active || !IsWindow(active) || active == m_owner || active == box)
            SetActiveWindow(m_owner);
    }
    m_owner = nullptr;
}

int RunMessageBox(const MessageBoxRequest& request)
{
    OwnerDisabler disabled(request.owner);
    const DesktopBox open;
    return CurrentHost().ShowMessageBox(request);
}

std::optional<std::string> RunFileDialog(Window* owner, const FileDialogRequest& request)
{
    OwnerDisabler disabled(owner);
    const DesktopBox open;
    return CurrentHost().ShowFileDialog(owner, request);
}

}  // namespace platform
