/*
 * Delivers messages to windows. SendMessage hands each message to the window's framework wrapper
 * when it has one, and otherwise to DefWindowProc, which picks the dialog or button defaults by
 * window class. A stack of the messages in flight lets handlers read the innermost one and count
 * the nesting. Destroyed windows are collected after each delivery returns.
 */
#include "platform/model/Dispatch.h"

#include <vector>

#include "platform/framework/CWnd.h"
#include "platform/framework/Constants.h"
#include "platform/model/DialogManager.h"
#include "platform/model/Host.h"
#include "platform/model/Window.h"

namespace platform {

namespace {

std::vector<CurrentMessage>& MessageStack()
{
    static std::vector<CurrentMessage> stack;
    return stack;
}

LRESULT DialogDefault(Window& dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SYSCOMMAND:
        // The low four bits of a system command are masked off before matching, so 0xF061 still
        // counts as SC_CLOSE (0xF061 & 0xFFF0 = 0xF060).
        switch (wParam & 0xFFF0) {
        case SC_CLOSE:
            SendMessage(dialog, WM_CLOSE, 0, 0);
            break;
        case SC_MINIMIZE:
            dialog.SetMinimized(true);
            break;
        case SC_RESTORE:
            dialog.SetMinimized(false);
            break;
        default:
            break;  // Moving and sizing are the host's, from its own frame.
        }
        // Every system command answers 0, including those with no case here.
        return 0;
    case WM_CLOSE:
        // Closing a dialog is the Cancel command, unless its Cancel button is disabled.
        if (Window* cancel = dialog.ChildById(IDCANCEL); cancel && !cancel->IsEnabled()) {
            CurrentHost().Beep();
            return 0;
        }
        // With no IDCANCEL child the command still goes out, carrying a null control in lParam.
        SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                    reinterpret_cast<LPARAM>(dialog.ChildById(IDCANCEL)));
        return 0;
    case WM_SETICON:
        return reinterpret_cast<LRESULT>(dialog.SetIcon(wParam, reinterpret_cast<HICON>(lParam)));
    case WM_INITDIALOG:
        return TRUE;
    default:
        return 0;
    }
}

LRESULT ButtonDefault(Window& button, UINT message, WPARAM wParam)
{
    switch (message) {
    case BM_CLICK:
        // BM_CLICK takes the same path as a learner's click, so the focus change, the radio group
        // update and the command all follow.
        Click(button);
        return 0;
    case BM_GETCHECK:
        return button.Check();
    case BM_SETCHECK:
        button.SetCheck(static_cast<UINT>(wParam));
        return 0;
    default:
        return 0;
    }
}

}  // namespace

LRESULT SendMessage(Window& window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A destroyed window answers 0, and nothing is pushed onto the stack.
    if (window.IsDestroyed())
        return 0;
    // The message is pushed before the handler runs, so CurrentlyHandledMessage and DispatchDepth
    // report it while it is handled, even inside nested sends.
    MessageStack().push_back({message, wParam, lParam});
    // The wrapper may delete itself while it handles the message; nothing
    // here touches it afterwards.
    CWnd* wrapper = window.Wrapper();
    const LRESULT result =
        wrapper ? wrapper->WindowProc(message, wParam, lParam) : DefWindowProc(window, message, wParam, lParam);
    // The message is popped before collecting, so at the outermost send the depth is back to zero
    // when destroyed windows are freed.
    MessageStack().pop_back();
    CollectDestroyedWindows();
    return result;
}

LRESULT DefWindowProc(Window& window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // DefWindowProc can also be called directly, so it checks for destruction itself.
    if (window.IsDestroyed())
        return 0;
    // Window classes other than dialogs and buttons have no default behaviour and answer 0.
    switch (window.Class()) {
    case WindowClass::Dialog:
        return DialogDefault(window, message, wParam, lParam);
    case WindowClass::Button:
        return ButtonDefault(window, message, wParam);
    default:
        return 0;
    }
}

const CurrentMessage& CurrentlyHandledMessage()
{
    // When no message is being handled, a zero message with zero parameters is returned.
    static const CurrentMessage none;
    return MessageStack().empty() ? none : MessageStack().back();
}

int DispatchDepth()
{
    return static_cast<int>(MessageStack().size());
}

}  // namespace platform
