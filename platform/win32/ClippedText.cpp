#include "platform/win32/ClippedText.h"

#include <commctrl.h>

#include <string>
#include <vector>

#include "platform/win32/WhenPainted.h"
#include "platform/win32/WindowText.h"

namespace platform::win32 {

namespace {

// Tells our subclass of a control from any other on it.
constexpr UINT_PTR FollowTextId = 1;

bool IsStatic(HWND control)
{
    char className[16] = {};
    GetClassNameA(control, className, sizeof className);
    return lstrcmpiA(className, "Static") == 0;
}

TOOLINFOW ToolOf(HWND control, std::wstring& text)
{
    TOOLINFOW tool = {};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(control);
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = text.data();
    return tool;
}

// Follows the control's text into its tool, after the control has taken it.
LRESULT CALLBACK FollowText(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR tooltip)
{
    const LRESULT result = DefSubclassProc(control, message, wParam, lParam);
    if (message == WM_SETTEXT) {
        std::wstring text = ShownWindowText(control);
        TOOLINFOW tool = ToolOf(control, text);
        SendMessageW(reinterpret_cast<HWND>(tooltip), TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    } else if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(control, &FollowText, FollowTextId);
    }
    return result;
}

// The tooltip and a tool for each of the controls still there.
void AddWholeTextTools(HWND dialog, const std::vector<HWND>& controls)
{
    INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    const HWND tooltip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, dialog, nullptr,
                                         GetModuleHandleW(nullptr), nullptr);
    if (!tooltip)
        return;
    // A long text wraps inside the tooltip, no wider than the dialog.
    RECT frame;
    GetWindowRect(dialog, &frame);
    SendMessageA(tooltip, TTM_SETMAXTIPWIDTH, 0, frame.right - frame.left);

    for (const HWND control : controls) {
        if (!IsWindow(control) || GetParent(control) != dialog)
            continue;
        std::wstring text = ShownWindowText(control);
        TOOLINFOW tool = ToolOf(control, text);
        SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        SetWindowSubclass(control, &FollowText, FollowTextId, reinterpret_cast<DWORD_PTR>(tooltip));
    }
}

}  // namespace

void ShowWholeTextWhenClipped(HWND dialog, std::initializer_list<int> controlIds)
{
    std::vector<HWND> controls;
    for (const int id : controlIds) {
        const HWND control = GetDlgItem(dialog, id);
        if (!control)
            continue;
        controls.push_back(control);
        if (!IsStatic(control))
            continue;
        // One line with an ellipsis where it is cut; SS_NOTIFY lets the
        // pointer's messages reach the static, where the tooltip watches them.
        const LONG_PTR style = GetWindowLongPtrA(control, GWL_STYLE);
        SetWindowLongPtrA(control, GWL_STYLE, (style & ~static_cast<LONG_PTR>(SS_ELLIPSISMASK)) | SS_ENDELLIPSIS | SS_NOTIFY);
        InvalidateRect(control, nullptr, TRUE);
    }
    // Making the tooltip and its tools takes longer than making a control;
    // no pointer rests on a control before the dialog has painted.
    RunWhenPainted(dialog, [dialog, controls] { AddWholeTextTools(dialog, controls); });
}

}  // namespace platform::win32
