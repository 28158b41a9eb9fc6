#include "tests/quiz/QuizTestHost.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <iterator>
#include <optional>

#include <gtest/gtest.h>
#include <shlobj.h>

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
    // What the next modal dialogs do while they run, and the one running now.
    std::deque<std::function<void()>> whileDialogRuns;
    std::function<void()> running;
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

// Runs the box's action from within its own modal loop, then answers it.
void CALLBACK RunActionThenAnswer(HWND box, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(box, timer);
    const std::function<void()> action = std::move(State().running);
    State().running = nullptr;
    if (action)
        action();
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

// Answers the box with OK; one with an action waiting runs it first, once
// its modal loop takes messages.
void AnswerBox(HWND box)
{
    HostState& state = State();
    if (state.whileDialogRuns.empty()) {
        PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        return;
    }
    state.running = std::move(state.whileDialogRuns.front());
    state.whileDialogRuns.pop_front();
    SetTimer(box, 1, 0, &RunActionThenAnswer);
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
            AnswerBox(window);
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

// The drop as the desktop's shell hands it over: an HDROP in global memory,
// a DROPFILES header followed by the wide names, each ended by a NUL, and
// one more NUL. The window releases it. The message goes into the thread's
// queue and the queue is emptied through the framework's own message path.
void QuizTestHost::DropFiles(CWnd& window, const std::vector<std::string>& paths)
{
    std::wstring names;
    for (const std::string& path : paths) {
        const int size = static_cast<int>(path.size());
        std::wstring name(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, path.data(), size, nullptr, 0)), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, path.data(), size, name.data(), static_cast<int>(name.size()));
        names += name;
        names += L'\0';
    }
    names += L'\0';
    const std::size_t nameBytes = names.size() * sizeof(wchar_t);
    const HGLOBAL drop = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + nameBytes);
    ASSERT_TRUE(drop);
    auto* header = static_cast<DROPFILES*>(GlobalLock(drop));
    header->pFiles = sizeof(DROPFILES);
    header->fWide = TRUE;
    std::memcpy(reinterpret_cast<BYTE*>(header) + sizeof(DROPFILES), names.data(), nameBytes);
    GlobalUnlock(drop);
    ASSERT_TRUE(GetWindowLongPtrA(window.m_hWnd, GWL_EXSTYLE) & WS_EX_ACCEPTFILES) << "the window accepts files";
    PostMessageW(window.m_hWnd, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        platform::win32::DeliverMessage(message);
}

void QuizTestHost::WhileNextDialogRuns(std::function<void()> action)
{
    State().whileDialogRuns.push_back(std::move(action));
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
