/*
 * Reads the program's live Win32 dialogs into the same Screen types as the window model, so the
 * two can be compared screen by screen. ScreenOf walks the given top-level windows and keeps those
 * that ProgramDialog ties to a program object. It names them by TemplateOf, reads their texts
 * through TextOf and ShownText, lists their children in z-order and their menus, and records where
 * the focus is.
 */
#include "tests/learner/Screen_win32.h"

#include <string>

#include "platform/framework/CWnd.h"
#include "platform/win32/HandleMap.h"
#include "quiz/QuizDlg.h"
#include "resources/resource.h"
#include "text/ShownText.h"

namespace {

// The class of the system's dialog boxes: ours, message boxes, the Open dialog.
constexpr ULONG_PTR DialogClassAtom = 0x8002;

bool IsButton(HWND window)
{
    char className[16] = {};
    GetClassNameA(window, className, sizeof className);
    return lstrcmpiA(className, "Button") == 0;
}

// What a window shows, in UTF-8: its wide text, which holds every script.
// A button that shows its text literally holds each '&' doubled, and a line
// that reads right to left may be wrapped in the embedding marks that make
// it so; the learner reads neither.
std::string TextOf(HWND window)
{
    const int length = GetWindowTextLengthW(window);
    // One extra unit is made for the terminator; the string is then cut to the count
    // GetWindowTextW actually copied, which may be less than the length reported.
    std::wstring wide(static_cast<std::size_t>(length) + 1, L'\0');
    wide.resize(static_cast<std::size_t>(GetWindowTextW(window, wide.data(), length + 1)));
    const bool literal = IsButton(window) && (GetWindowLongPtrA(window, GWL_STYLE) & BS_NOPREFIX);
    std::u16string shown;
    for (std::size_t i = 0; i < wide.size(); ++i) {
        const auto unit = static_cast<char16_t>(wide[i]);
        // U+202B and U+202C, the right-to-left embedding mark and its closing mark, are dropped
        // wherever they appear.
        if (unit == u'\u202B' || unit == u'\u202C')
            continue;
        // In a literal button "A&&B" reads as "A&B"; a lone '&', or any '&' in another control,
        // stays.
        if (literal && unit == u'&' && i + 1 < wide.size() && wide[i + 1] == L'&')
            ++i;
        shown += unit;
    }
    return text::Utf8FromUtf16(shown);
}

// What a learner reads on a control: a picture shows no text, whatever its
// window text holds (Win32 keeps the picture's resource number there).
std::string ShownText(HWND control)
{
    char className[16] = {};
    GetClassNameA(control, className, sizeof className);
    const LONG_PTR type = GetWindowLongPtrA(control, GWL_STYLE) & SS_TYPEMASK;
    // Only static controls of bitmap or icon type are blanked; every other control goes through
    // TextOf.
    if (lstrcmpiA(className, "Static") == 0 && (type == SS_BITMAP || type == SS_ICON))
        return {};
    return TextOf(control);
}

std::vector<MenuItemView> MenuView(HMENU menu, bool commandsOnly)
{
    std::vector<MenuItemView> items;
    if (!menu)
        return items;
    // The menu bar is read by command, as in the model, giving one item per kMenuCommands entry in
    // its order.
    if (commandsOnly) {
        for (const unsigned command : kMenuCommands)
            items.push_back({command, GetMenuState(menu, command, MF_BYCOMMAND), {}});
        return items;
    }
    // The system menu is read by position, with texts of up to 127 characters, and separators are
    // skipped.
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        const UINT command = GetMenuItemID(menu, i);
        const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
        if (state & MF_SEPARATOR)
            continue;
        char text[128] = {};
        GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        items.push_back({command, state, text});
    }
    return items;
}

}  // namespace

bool IsDialogWindow(HWND window)
{
    return GetClassLongPtrA(window, GCW_ATOM) == DialogClassAtom;
}

CWnd* ProgramDialog(HWND window)
{
    const platform::win32::WindowRecord* record = platform::win32::HandleMap::Find(window);
    // A window counts only when the handle map knows it, has an attached object, and the window is
    // of the dialog class; anything else gives nullptr.
    return record && record->attached && IsDialogWindow(window) ? record->attached : nullptr;
}

int TemplateOf(HWND dialog)
{
    // The template is told by which control the dialog holds; a dialog with neither the question
    // nor the info text is taken for the about box.
    if (GetDlgItem(dialog, IDC_QUESTION))
        return static_cast<int>(IDD_QUIZ);
    if (GetDlgItem(dialog, IDC_INFO_TEXT))
        return static_cast<int>(IDD_INFO);
    return static_cast<int>(IDD_ABOUT_BOX);
}

std::vector<HWND> Children(HWND window)
{
    std::vector<HWND> children;
    // Children are listed in z-order from the top, and a control's index in this list is the
    // position ScreenOf writes in the focus.
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

bool Shown(HWND window)
{
    return (GetWindowLongPtrA(window, GWL_STYLE) & WS_VISIBLE) != 0;
}

Screen ScreenOf(const std::vector<HWND>& windows)
{
    Screen screen;
    int infos = 0;
    const HWND focus = GetFocus();
    bool focusFound = false;
    // Info windows are numbered in the order of windows, counting program dialogs only, which
    // matches the model's naming when the list is oldest first.
    for (const HWND window : windows) {
        if (!IsWindow(window) || !ProgramDialog(window))
            continue;
        WindowView view;
        view.templateId = TemplateOf(window);
        view.name = view.templateId == static_cast<int>(IDD_QUIZ)  ? "main"
                    : view.templateId == static_cast<int>(IDD_INFO) ? "info:" + std::to_string(infos++)
                                                                      : "about";
        view.identity = reinterpret_cast<std::uintptr_t>(window);
        view.owner = reinterpret_cast<std::uintptr_t>(GetWindow(window, GW_OWNER));
        view.caption = TextOf(window);
        view.visible = Shown(window);
        view.enabled = IsWindowEnabled(window) != FALSE;
        view.minimized = IsIconic(window) != FALSE;
        const std::vector<HWND> children = Children(window);
        for (std::size_t i = 0; i < children.size(); ++i) {
            const HWND child = children[i];
            view.controls.push_back({GetDlgCtrlID(child), ShownText(child), Shown(child), IsWindowEnabled(child) != FALSE,
                                     IsButton(child) ? static_cast<int>(SendMessageA(child, BM_GETCHECK, 0, 0)) : 0});
            // The focus names the window and the child's position, as "info:0:2" for the third
            // child of the first info window.
            if (child == focus) {
                screen.focus = view.name + ":" + std::to_string(i);
                focusFound = true;
            }
        }
        if (window == focus) {
            screen.focus = view.name;
            focusFound = true;
        }
        view.menuBar = MenuView(GetMenu(window), true);
        view.systemMenu = MenuView(GetSystemMenu(window, FALSE), false);
        if (auto* dialog = dynamic_cast<CQuizDlg*>(ProgramDialog(window)))
            view.correctSlot = dialog->GetCorrectSlot();
        screen.windows.push_back(std::move(view));
    }
    // A focus outside every program dialog reads "box" if its window still exists and "gone" if
    // not; when GetFocus returns no window, the focus stays empty.
    if (!focusFound && focus)
        screen.focus = IsWindow(focus) ? "box" : "gone";
    return screen;
}
