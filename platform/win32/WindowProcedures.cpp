#include "platform/win32/WindowProcedures.h"

#include <map>
#include <vector>

#include "platform/framework/CDialog.h"
#include "platform/win32/ChildWindows.h"
#include "platform/win32/HandleMap.h"
#include "platform/win32/ScaledPictures.h"

namespace platform::win32 {

namespace {

std::vector<CurrentMessage>& MessageStack()
{
    static std::vector<CurrentMessage> stack;
    return stack;
}

// Keeps the message on the stack while an object handles it.
class Handling {
public:
    Handling(UINT message, WPARAM wParam, LPARAM lParam) { MessageStack().push_back({message, wParam, lParam}); }
    ~Handling() { MessageStack().pop_back(); }
    Handling(const Handling&) = delete;
    Handling& operator=(const Handling&) = delete;
};

// The framework centres a modal dialog on the owner it disables, unless the
// template asks the system to centre it in the work area (DS_CENTER).
void CentreOnOwner(HWND dialog, HWND owner)
{
    if (!owner || (GetWindowLongPtrA(dialog, GWL_STYLE) & DS_CENTER))
        return;
    RECT around;
    RECT self;
    GetWindowRect(owner, &around);
    GetWindowRect(dialog, &self);
    const int width = self.right - self.left;
    const int height = self.bottom - self.top;
    SetWindowPos(dialog, nullptr, around.left + (around.right - around.left - width) / 2,
                 around.top + (around.bottom - around.top - height) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A window moved to a screen of another DPI (or whose screen's DPI
// changed) takes the size the system suggests and redraws its pictures.
void FollowDpiChange(HWND window, WPARAM wParam, LPARAM lParam)
{
    const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
    SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    ScalePictures(window, ChildWindows(window), HIWORD(wParam));
}

// The window procedure of a window whose object the framework attached.
LRESULT CALLBACK ObjectWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DPICHANGED)
        FollowDpiChange(hWnd, wParam, lParam);
    else if (message == WM_DESTROY)  // Before the controls go.
        RestorePictures(hWnd);
    WindowRecord* record = HandleMap::Find(hWnd);
    CWnd* object = record ? record->attached : nullptr;
    if (!object) {
        const WNDPROC original = record ? record->original : nullptr;
        return original ? ::CallWindowProcW(original, hWnd, message, wParam, lParam)
                        : ::DefWindowProcW(hWnd, message, wParam, lParam);
    }
    LRESULT result;
    {
        Handling handling(message, wParam, lParam);
        result = object->WindowProc(message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        // The window is gone: the object lets go of it, and may now delete itself.
        HandleMap::ForgetTree(hWnd);
        object->PostNcDestroy();
    }
    return result;
}

// The template's font lays the dialog out, but "MS Sans Serif" holds only
// the ANSI code page's characters. The controls draw with the system's
// dialog font of the same height, which covers the other scripts and links
// to fonts for the rest, so that a list in any script shows.
HFONT ScriptFont(HFONT layoutFont)
{
    LOGFONTW look = {};
    if (!layoutFont || !GetObjectW(layoutFont, sizeof look, &look))
        return nullptr;
    static std::map<LONG, HFONT> fonts;  // by height; they live as long as the program
    HFONT& font = fonts[look.lfHeight];
    if (!font) {
        lstrcpynW(look.lfFaceName, L"MS Shell Dlg", LF_FACESIZE);
        look.lfCharSet = DEFAULT_CHARSET;
        font = CreateFontIndirectW(&look);
    }
    return font;
}

}  // namespace

INT_PTR CALLBACK DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_INITDIALOG)
        return FALSE;
    const DialogStart& start = *reinterpret_cast<const DialogStart*>(lParam);
    WindowRecord& record = HandleMap::Attach(hWnd, *start.dialog);
    record.modal = start.modality == Modality::Modal;
    if (record.modal)
        CentreOnOwner(hWnd, GetWindow(hWnd, GW_OWNER));
    record.original =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ObjectWindowProc)));
    const std::vector<HWND> controls = ChildWindows(hWnd);
    if (const HFONT font = ScriptFont(reinterpret_cast<HFONT>(SendMessageW(hWnd, WM_GETFONT, 0, 0))))
        for (const HWND control : controls)
            SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    ScalePictures(hWnd, controls, GetDpiForWindow(hWnd));
    Handling handling(message, wParam, lParam);
    return static_cast<CWnd*>(start.dialog)->WindowProc(WM_INITDIALOG, wParam, reinterpret_cast<LPARAM>(start.dialog));
}

const CurrentMessage& CurrentlyHandledMessage()
{
    static const CurrentMessage none;
    return MessageStack().empty() ? none : MessageStack().back();
}

}  // namespace platform::win32
