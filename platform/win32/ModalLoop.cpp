#include "platform/win32/ModalLoop.h"

#include <algorithm>
#include <vector>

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

// The controls of the focused control's group, in order: from the nearest
// WS_GROUP control at or before it (or the dialog's first control) to the
// control before the next WS_GROUP control.
std::vector<HWND> GroupOf(HWND dialog, HWND control)
{
    std::vector<HWND> group;
    bool found = false;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetWindowLongPtrA(child, GWL_STYLE) & WS_GROUP) {
            if (found)
                break;
            group.clear();
        }
        group.push_back(child);
        found = found || child == control;
    }
    return found ? group : std::vector<HWND>{};
}

// Arrow keys in one of our dialogs move the focus within the focused
// control's group, wrapping at its ends and passing over the controls that
// are hidden, disabled or take no focus of their own (statics and group
// boxes, DLGC_STATIC), as Windows documents it. Wine's dialog manager would
// stop on a group box, and takes the dialog's first control for a member of
// its last group. An automatic radio button reached this way is clicked,
// which checks it.
bool MoveInGroup(HWND dialog, const MSG& message)
{
    const WPARAM key = message.wParam;
    const bool backward = key == VK_UP || key == VK_LEFT;
    if (message.message != WM_KEYDOWN || (!backward && key != VK_DOWN && key != VK_RIGHT))
        return false;
    const HWND focus = GetFocus();
    if (!focus || focus == dialog || GetParent(focus) != dialog)
        return false;
    MSG asked = message;
    if (SendMessageA(focus, WM_GETDLGCODE, key, reinterpret_cast<LPARAM>(&asked)) & (DLGC_WANTARROWS | DLGC_WANTALLKEYS))
        return false;
    const std::vector<HWND> group = GroupOf(dialog, focus);
    const auto at = std::find(group.begin(), group.end(), focus);
    if (at == group.end())
        return false;
    const std::size_t count = group.size();
    const std::size_t start = static_cast<std::size_t>(at - group.begin());
    for (std::size_t step = 1; step < count; ++step) {
        const HWND next = group[(start + (backward ? count - step : step)) % count];
        if (!IsWindowVisible(next) || !IsWindowEnabled(next) || (SendMessageA(next, WM_GETDLGCODE, 0, 0) & DLGC_STATIC))
            continue;
        SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(next), TRUE);
        if ((SendMessageA(next, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) &&
            (GetWindowLongPtrA(next, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
            SendMessageA(next, BM_CLICK, 0, 0);
        break;
    }
    return true;
}

// Enter in one of our dialogs: on a push button, presses that button, the
// one drawn as the default while it has the focus; in a multi-line edit
// without ES_WANTRETURN, acts as the dialog's default button, as Windows
// documents. Wine's dialog manager sends the default command (IDOK) in the
// first case when the button got the focus by a click or by activation, and
// nothing at all in the second.
bool PressEnter(HWND dialog, const MSG& message)
{
    if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN)
        return false;
    const HWND focus = GetFocus();
    if (!focus || GetParent(focus) != dialog || !IsWindowEnabled(focus))
        return false;
    const LRESULT code = SendMessageA(focus, WM_GETDLGCODE, 0, 0);
    if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(focus), BN_CLICKED), reinterpret_cast<LPARAM>(focus));
        return true;
    }
    char className[16] = {};
    GetClassNameA(focus, className, sizeof className);
    const LONG_PTR style = GetWindowLongPtrA(focus, GWL_STYLE);
    if (lstrcmpiA(className, "Edit") != 0 || !(style & ES_MULTILINE) || (style & ES_WANTRETURN))
        return false;
    const LRESULT defaultId = SendMessageA(dialog, DM_GETDEFID, 0, 0);
    const int id = HIWORD(defaultId) == DC_HASDEFID ? LOWORD(defaultId) : IDOK;
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
    return true;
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
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        if (got == -1)
            return;
        DeliverMessage(message);
    }
}

void DeliverMessage(MSG& message)
{
    const HWND target = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    const WindowRecord* record = HandleMap::Find(target);
    if (record && record->attached && record->attached->PreTranslateMessage(&message))
        return;
    if (record && record->attached && IsDialog(target) &&
        (MoveInGroup(target, message) || PressEnter(target, message)))
        return;
    if (IsDialog(target) && IsDialogMessageW(target, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

OwnerDisabler::OwnerDisabler(HWND owner)
{
    if (owner && IsWindowEnabled(owner)) {
        EnableWindow(owner, FALSE);
        m_owner = owner;
    }
}

void HandOnActivation(HWND leaving)
{
    if (!leaving || GetActiveWindow() != leaving)
        return;
    auto takesInput = [leaving](HWND window) {
        return window && window != leaving && IsWindowVisible(window) && IsWindowEnabled(window) &&
               GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId() &&
               !(GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    };
    HWND next = GetWindow(leaving, GW_OWNER);
    if (!takesInput(next))
        for (next = GetTopWindow(nullptr); next && !takesInput(next); next = GetWindow(next, GW_HWNDNEXT)) {
        }
    if (next)
        SetActiveWindow(next);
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
