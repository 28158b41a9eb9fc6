#include "tests/quiz/QuizTestHost.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <optional>

#include "platform/win32/ModalLoop.h"
#include "resources/resource.h"
#include "text/ShownText.h"

namespace quiz_test {

namespace {

// The class of the system's dialog boxes: ours, message boxes, the Open dialog.
constexpr ULONG_PTR DialogClassAtom = 0x8002;
// The file name field of the Open dialog: a combo box, or an edit in older layouts.
constexpr int FileNameCombo = 0x47C;
constexpr int FileNameEdit = 0x480;

struct HostState {
    HHOOK hook = nullptr;
    std::deque<std::optional<std::string>> files;
    std::vector<MessageBoxSeen> boxes;
};

HostState& State()
{
    static HostState state;
    return state;
}

bool IsDialogWindow(HWND window)
{
    return GetClassLongPtrA(window, GCW_ATOM) == DialogClassAtom;
}

std::u16string WideTextOf(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return std::u16string(text.begin(), text.end());
}

std::string TextOf(HWND window)
{
    return text::Utf8FromUtf16(WideTextOf(window));
}

// The program's own dialogs: the quiz window and the information windows.
bool IsProgramDialog(HWND dialog)
{
    return GetDlgItem(dialog, IDC_QUESTION) || GetDlgItem(dialog, IDC_INFO_TEXT);
}

bool IsOpenDialog(HWND dialog)
{
    return GetDlgItem(dialog, FileNameCombo) || GetDlgItem(dialog, FileNameEdit);
}

// The longest text among the box's statics: the message.
std::string MessageOf(HWND box)
{
    std::string message;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char className[16] = {};
        GetClassNameA(child, className, sizeof className);
        const std::string text = TextOf(child);
        if (lstrcmpiA(className, "Static") == 0 && text.size() > message.size())
            message = text;
    }
    return message;
}

void AnswerOpenDialog(HWND dialog)
{
    HostState& state = State();
    const std::optional<std::string> choice = state.files.empty() ? std::nullopt : state.files.front();
    if (!state.files.empty())
        state.files.pop_front();
    if (choice) {
        // The path's bytes are UTF-8 (or ANSI), read as the program reads them.
        const std::u16string path = text::ShownText(*choice);
        SetDlgItemTextW(dialog, FileNameCombo, reinterpret_cast<const wchar_t*>(path.c_str()));
        SetDlgItemTextW(dialog, FileNameEdit, reinterpret_cast<const wchar_t*>(path.c_str()));
    }
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(choice ? IDOK : IDCANCEL, BN_CLICKED), 0);
}

// Answers the desktop's dialogs as they become active: the Open dialog from
// the queue, any other box that is not the program's own with OK.
LRESULT CALLBACK AnswerDialogs(int code, WPARAM wParam, LPARAM lParam)
{
    const HWND window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_ACTIVATE && IsDialogWindow(window) && !IsProgramDialog(window)) {
        if (IsOpenDialog(window)) {
            AnswerOpenDialog(window);
        } else {
            State().boxes.push_back({MessageOf(window), TextOf(window), GetWindow(window, GW_OWNER)});
            PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        }
    }
    return CallNextHookEx(State().hook, code, wParam, lParam);
}

BOOL CALLBACK CollectDialog(HWND window, LPARAM list)
{
    if (IsDialogWindow(window))
        reinterpret_cast<std::vector<CWnd*>*>(list)->insert(reinterpret_cast<std::vector<CWnd*>*>(list)->begin(),
                                                          CWnd::FromHandle(window));
    return TRUE;
}

}  // namespace

void QuizTestHost::Start()
{
    Stop();
    State().hook = SetWindowsHookExA(WH_CBT, &AnswerDialogs, nullptr, GetCurrentThreadId());
}

void QuizTestHost::Stop()
{
    HostState& state = State();
    if (state.hook)
        UnhookWindowsHookEx(state.hook);
    state = HostState{};
}

std::u16string QuizTestHost::Shown(const CWnd& window)
{
    return WideTextOf(window.m_hWnd);
}

void QuizTestHost::ChooseFile(const std::string& path)
{
    State().files.emplace_back(path);
}

void QuizTestHost::CancelFile()
{
    State().files.emplace_back(std::nullopt);
}

// The key goes into the thread's queue, as the keyboard puts it there, and
// the queue is emptied through the framework's own message path. The held
// key is set in the thread's keyboard state for as long as that takes.
void QuizTestHost::PressKey(int virtualKey, Held held)
{
    BYTE saved[256] = {};
    GetKeyboardState(saved);
    BYTE keys[256] = {};
    std::copy(std::begin(saved), std::end(saved), std::begin(keys));
    if (held == Held::Ctrl)
        keys[VK_CONTROL] = 0x80;
    if (held == Held::Alt)
        keys[VK_MENU] = 0x80;
    SetKeyboardState(keys);

    const HWND target = GetFocus() ? GetFocus() : GetActiveWindow();
    const bool alt = held == Held::Alt;
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyA(static_cast<UINT>(virtualKey), MAPVK_VK_TO_VSC)) << 16;
    const LPARAM down = 1 | scan | (alt ? (1 << 29) : 0);
    const LPARAM up = down | static_cast<LPARAM>(0xC0000000u);
    PostMessageA(target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, static_cast<WPARAM>(virtualKey), down);
    PostMessageA(target, alt ? WM_SYSKEYUP : WM_KEYUP, static_cast<WPARAM>(virtualKey), up);
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        platform::win32::DeliverMessage(message);
    SetKeyboardState(saved);
}

std::vector<MessageBoxSeen> QuizTestHost::MessageBoxes()
{
    return State().boxes;
}

// The system lists the thread's windows from the top of the Z order down;
// the newest is usually on top, so the list is turned round.
std::vector<CWnd*> QuizTestHost::TopLevelDialogs()
{
    std::vector<CWnd*> dialogs;
    EnumThreadWindows(GetCurrentThreadId(), &CollectDialog, reinterpret_cast<LPARAM>(&dialogs));
    return dialogs;
}

}  // namespace quiz_test
