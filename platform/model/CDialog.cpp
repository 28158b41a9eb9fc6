/*
 * Runs dialogs built from templates, either modally or modelessly. DoModal finds the template and
 * disables the owner for the length of the run. It then builds the window and hands it to the
 * host's modal loop, unless initialisation already ended it. EndDialog marks a modal run as ended
 * with its result and asks the host to stop the loop. Create builds a modeless dialog owned by the
 * parent's top-level window, and EndDialog only hides that kind of dialog.
 */
#include "platform/framework/CDialog.h"

#include "platform/model/DialogBuilder.h"
#include "platform/model/Host.h"
#include "platform/model/ModalRun.h"
#include "platform/model/Resources.h"
#include "platform/model/TopLevelWindows.h"
#include "platform/model/Window.h"

using platform::Window;

INT_PTR CDialog::DoModal()
{
    const platform::DialogTemplate* dialogTemplate = platform::FindDialogTemplate(m_nIDTemplate);
    // Returns -1 when the template is unknown or when this object already has a window, so one
    // object never runs two dialogs.
    if (!dialogTemplate || m_hWnd)
        return -1;
    Window* owner = platform::ModalOwner(m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr);
    platform::OwnerDisabler disabled(owner);

    Window* window = platform::BuildDialog(*this, *dialogTemplate, owner, platform::Modality::Modal);
    if (!window)
        return -1;
    // A dialog that called EndDialog during WM_INITDIALOG never enters the loop.
    if (!window->Run().ended)
        platform::CurrentHost().RunModalLoop(*window);
    // If the window was destroyed during the run, the result reads as IDCANCEL.
    const int result = platform::IsWindow(window) ? window->Run().result : IDCANCEL;
    // The owner comes back before the dialog goes, so it becomes active again.
    disabled.Release(window);
    if (platform::IsWindow(window))
        platform::DestroyWindow(*window);
    return result;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    const platform::DialogTemplate* dialogTemplate = platform::FindDialogTemplate(templateId);
    if (!dialogTemplate || m_hWnd)
        return FALSE;
    m_nIDTemplate = templateId;
    if (parent)
        m_pParentWnd = parent;
    Window* owner = m_pParentWnd && m_pParentWnd->m_hWnd ? &m_pParentWnd->m_hWnd->TopLevel() : nullptr;
    return platform::BuildDialog(*this, *dialogTemplate, owner, platform::Modality::Modeless) ? TRUE : FALSE;
}

void CDialog::EndDialog(int result)
{
    if (!m_hWnd)
        return;
    platform::DialogRun& run = m_hWnd->Run();
    // A modeless dialog is only hidden; its run is not marked ended and no loop is told to stop.
    if (!run.modal) {
        m_hWnd->SetVisible(false);
        return;
    }
    run.ended = true;
    run.result = result;
    platform::CurrentHost().EndModalLoop(*m_hWnd);
}
