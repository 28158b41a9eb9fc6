#include "tests/quiz/QuizTestHost.h"

#include <deque>
#include <optional>

#include "resources/resource.h"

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

std::string TextOf(HWND window)
{
    char text[1024] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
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
        SetDlgItemTextA(dialog, FileNameCombo, choice->c_str());
        SetDlgItemTextA(dialog, FileNameEdit, choice->c_str());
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

void QuizTestHost::ChooseFile(const std::string& path)
{
    State().files.emplace_back(path);
}

void QuizTestHost::CancelFile()
{
    State().files.emplace_back(std::nullopt);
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
