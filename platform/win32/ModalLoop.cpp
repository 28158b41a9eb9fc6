#include "platform/win32/ModalLoop.h"

#include "platform/framework/CWinApp.h"
#include "platform/framework/CWnd.h"
#include "platform/win32/HandleMap.h"

namespace platform::win32 {

namespace {

// The class of the system's dialog boxes.
constexpr ATOM DialogClassAtom = 0x8002;

bool IsDialog(HWND hWnd)
{
    return hWnd && GetClassLongPtrA(hWnd, GCW_ATOM) == DialogClassAtom;
}

bool Running(HWND dialog)
{
    const WindowRecord* record = HandleMap::Find(dialog);
    return record && !record->ended && IsWindow(dialog);
}

}  // namespace

HWND ModalOwner(HWND parent, HWND self)
{
    if (parent)
        return GetAncestor(parent, GA_ROOT);
    const CWinApp* app = AfxGetApp();
    const HWND main = app && app->m_pMainWnd ? app->m_pMainWnd->m_hWnd : nullptr;
    return main != self ? main : nullptr;
}

void RunModalLoop(HWND dialog)
{
    MSG message;
    while (Running(dialog)) {
        const BOOL got = GetMessageA(&message, nullptr, 0, 0);
        if (got == 0) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        if (got == -1)
            return;
        const HWND target = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
        if (IsDialog(target) && IsDialogMessageA(target, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

OwnerDisabler::OwnerDisabler(HWND owner)
{
    if (owner && IsWindowEnabled(owner)) {
        EnableWindow(owner, FALSE);
        m_owner = owner;
    }
}

OwnerDisabler::~OwnerDisabler()
{
    Release();
}

void OwnerDisabler::Release()
{
    if (m_owner && IsWindow(m_owner))
        EnableWindow(m_owner, TRUE);
    m_owner = nullptr;
}

}  // namespace platform::win32
