// The learner on real Win32 windows. The program runs as it does for a
// learner: its dialogs, the system's message boxes and the system's Open
// dialog each run their own message loop. The learner acts from a thread
// timer, which every loop dispatches and which comes only once the queue
// holds nothing else: so each tick first judges what the last action left,
// then puts the next action into the queue, and returns to whichever loop
// is running. Keys go through the system's input (SendInput), as the
// keyboard's do; a click is posted to the control as the mouse would send
// it, since the learner aims at controls that other windows may cover.

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cctype>

#include "app/QuizApp.h"
#include "database/Database.h"
#include "platform/win32/HandleMap.h"
#include "resources/resource.h"
#include "tests/learner/LearnerCore.h"
#include "tests/learner/Screen_win32.h"

namespace {

// The file name field of the Open dialog: a combo box, or an edit in older layouts.
constexpr int FileNameCombo = 0x47C;
constexpr int FileNameEdit = 0x480;
// The timer ticks as often as the system allows; a tick waits anyway until
// the queue is empty.
constexpr UINT kTickMilliseconds = USER_TIMER_MINIMUM;
// A box being made or taken down is not judged; after this many ticks of
// that, the learner judges what it sees anyway.
constexpr int kUnsettledTicks = 500;

struct KeyCode {
    LearnerKey key;
    int virtualKey;
};

const KeyCode kKeyCodes[] = {
    {LearnerKey::Tab, VK_TAB},     {LearnerKey::Enter, VK_RETURN}, {LearnerKey::Escape, VK_ESCAPE},
    {LearnerKey::Space, VK_SPACE}, {LearnerKey::Left, VK_LEFT},    {LearnerKey::Right, VK_RIGHT},
    {LearnerKey::Up, VK_UP},       {LearnerKey::Down, VK_DOWN},    {LearnerKey::F1, VK_F1},
};

int VirtualKey(LearnerKey key)
{
    for (const KeyCode& entry : kKeyCodes)
        if (entry.key == key)
            return entry.virtualKey;
    return VK_TAB;
}

bool IsOpenDialog(HWND dialog)
{
    return GetDlgItem(dialog, FileNameCombo) || GetDlgItem(dialog, FileNameEdit);
}

}  // namespace

struct Learner::Driver::State {
    explicit State(Driver& owner) : driver(owner) {}

    struct Box {
        HWND window = nullptr;
        BoxKind kind = BoxKind::MessageBox;
        std::string mainAtBox;
    };
    // An action put into the queue, to be judged once the queue has emptied.
    struct Pending {
        Action action;
        std::string what;
        HWND top = nullptr;       // The window the input went to, if it took it.
        int templateId = 0;
        int controlId = 0;
        bool focusOnPushButton = false;
    };

    static LRESULT CALLBACK NoteWindows(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK TicksInMenus(int code, WPARAM wParam, LPARAM lParam);
    static void CALLBACK TimerTick(HWND, UINT, UINT_PTR, DWORD);

    void Tick();
    void TickOnce();
    // The boxes open now, innermost last; false while one is being made or
    // taken down.
    bool UpdateBoxes(const Screen& screen);
    Moment MomentNow(std::vector<std::uintptr_t>& made) const;
    void Judge(const Screen& screen, const Moment& moment);
    void CheckInput(const Pending& input);
    void Perform(const Action& action);
    void Click(HWND top, HWND control);
    void Press(int virtualKey, bool shift, bool alt);
    void Answer(const std::string& answer);
    void WindDown();
    HWND Named(const std::string& name) const;

    static State* current;

    Driver& driver;
    HHOOK creation = nullptr;
    HHOOK menus = nullptr;
    UINT_PTR timer = 0;
    // Top-level windows of the thread, oldest first.
    std::vector<HWND> made;
    std::vector<std::uintptr_t> newWindows;
    std::vector<Box> boxes;
    std::optional<Pending> pending;
    Screen lastScreen;
    bool started = false;
    bool ticking = false;
    int unsettled = 0;
};

// The one learner's state, for the hooks and the timer.
Learner::Driver::State* Learner::Driver::State::current = nullptr;

Learner::Driver::Driver(Learner& learner, WatchedFolders& folders)
    : LearnerCore(learner, folders), m_state(std::make_unique<State>(*this))
{
    // As the program's own entry point does, for the controls its manifest asks for.
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    State::current = m_state.get();
    m_state->creation = SetWindowsHookExA(WH_CBT, &State::NoteWindows, nullptr, GetCurrentThreadId());
    m_state->menus = SetWindowsHookExA(WH_MSGFILTER, &State::TicksInMenus, nullptr, GetCurrentThreadId());
}

Learner::Driver::~Driver()
{
    UnhookWindowsHookEx(m_state->creation);
    UnhookWindowsHookEx(m_state->menus);
    State::current = nullptr;
}

LRESULT CALLBACK Learner::Driver::State::NoteWindows(int code, WPARAM wParam, LPARAM lParam)
{
    const HWND window = reinterpret_cast<HWND>(wParam);
    if (current && code == HCBT_CREATEWND) {
        const auto* create = reinterpret_cast<const CBT_CREATEWNDA*>(lParam);
        if (!(create->lpcs->style & WS_CHILD)) {
            current->made.push_back(window);
            current->newWindows.push_back(reinterpret_cast<std::uintptr_t>(window));
        }
    } else if (current && code == HCBT_DESTROYWND) {
        auto& made = current->made;
        made.erase(std::remove(made.begin(), made.end(), window), made.end());
        auto& fresh = current->newWindows;
        fresh.erase(std::remove(fresh.begin(), fresh.end(), reinterpret_cast<std::uintptr_t>(window)), fresh.end());
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// A menu's own loop may keep the timer's messages to itself: they reach the
// learner through the message filter that every such loop calls.
LRESULT CALLBACK Learner::Driver::State::TicksInMenus(int code, WPARAM wParam, LPARAM lParam)
{
    const MSG* message = reinterpret_cast<const MSG*>(lParam);
    if (current && code == MSGF_MENU && message->message == WM_TIMER && message->hwnd == nullptr &&
        message->wParam == current->timer) {
        current->Tick();
        return TRUE;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void CALLBACK Learner::Driver::State::TimerTick(HWND, UINT, UINT_PTR, DWORD)
{
    if (current)
        current->Tick();
}

// No exception may cross the system's message dispatch: one that the
// learner throws ends the run as a failure, and the program is wound down.
void Learner::Driver::State::Tick()
{
    try {
        TickOnce();
    } catch (const std::exception& error) {
        ticking = false;
        driver.Fail("after action " + std::to_string(driver.Done()) + ": exception: " + error.what());
    }
}

void Learner::Driver::RunProgram()
{
    State& state = *m_state;
    state.pending.reset();
    state.boxes.clear();
    state.started = false;
    state.unsettled = 0;
    state.timer = SetTimer(nullptr, 0, kTickMilliseconds, &State::TimerTick);
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, sizeof path);
    char* argv[] = {path, nullptr};
    AfxWinMain(1, argv);
    KillTimer(nullptr, state.timer);
    // The action that ended the program is judged by what it left: nothing.
    state.pending.reset();
    state.newWindows.clear();
    // What the program's loops left in the queue belongs to no window now.
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
}

Screen Learner::Driver::TakeScreen()
{
    return ScreenOf(m_state->made);
}

HWND Learner::Driver::State::Named(const std::string& name) const
{
    const WindowView* view = lastScreen.Find(name);
    return view ? reinterpret_cast<HWND>(view->identity) : nullptr;
}

bool Learner::Driver::State::UpdateBoxes(const Screen& screen)
{
    std::vector<Box> now;
    bool settled = true;
    for (const HWND window : made) {
        if (!IsWindow(window) || !IsDialogWindow(window))
            continue;
        Box box{window, BoxKind::MessageBox, {}};
        if (ProgramDialog(window)) {
            // The program's own modal dialogs other than the main window: the About box.
            const platform::win32::WindowRecord* record = platform::win32::HandleMap::Find(window);
            if (!record->modal || record->ended || TemplateOf(window) == static_cast<int>(IDD_QUIZ))
                continue;
            box.kind = BoxKind::Dialog;
        } else if (IsOpenDialog(window)) {
            box.kind = BoxKind::FileDialog;
        }
        settled = settled && Shown(window);
        const auto known = std::find_if(boxes.begin(), boxes.end(), [&](const Box& b) { return b.window == window; });
        if (known != boxes.end()) {
            box.mainAtBox = known->mainAtBox;
        } else {
            const WindowView* main = screen.Find("main");
            box.mainAtBox = main ? Describe(*main) : std::string();
            Tally& tally = driver.Tallies();
            if (box.kind == BoxKind::MessageBox)
                ++tally.messageBoxes;
            else if (box.kind == BoxKind::FileDialog)
                ++tally.fileDialogs;
            else
                ++tally.modalDialogs;
        }
        now.push_back(std::move(box));
    }
    const WindowView* main = screen.Find("main");
    // The main window is disabled only while a box is up, and the window
    // keys go to is the one the system brings to the front.
    const HWND active = GetActiveWindow();
    settled = settled && main && main->visible && (main->enabled || !now.empty()) &&
              (!active || GetForegroundWindow() == active);
    boxes = std::move(now);
    Tally& tally = driver.Tallies();
    tally.deepestNesting = std::max(tally.deepestNesting, static_cast<long>(boxes.size()));
    return settled;
}

Moment Learner::Driver::State::MomentNow(std::vector<std::uintptr_t>& fresh) const
{
    Moment moment;
    moment.programRunning = true;
    for (const Box& box : boxes)
        moment.boxes.push_back(box.kind);
    if (!boxes.empty())
        moment.mainAtBox = &boxes.back().mainAtBox;
    moment.newWindows = &fresh;
    return moment;
}

void Learner::Driver::State::TickOnce()
{
    if (ticking)
        return;
    ticking = true;
    Screen screen = driver.TakeScreen();
    if (!UpdateBoxes(screen) && ++unsettled < kUnsettledTicks) {
        ticking = false;
        return;
    }
    unsettled = 0;
    lastScreen = screen;
    Judge(screen, MomentNow(newWindows));
    newWindows.clear();
    if (driver.Finished()) {
        WindDown();
    } else {
        const BoxKind* innermost = boxes.empty() ? nullptr : &boxes.back().kind;
        if (const std::optional<Action> action = driver.NextAction(screen, innermost))
            Perform(*action);
    }
    ticking = false;
}

void Learner::Driver::State::Judge(const Screen& screen, const Moment& moment)
{
    if (!started) {
        started = true;
        driver.Inspect(screen, moment, "the program started");
        const HWND main = Named("main");
        if (main && GetFocus() != GetDlgItem(main, IDCANCEL))
            driver.Fail("after action " + std::to_string(driver.Done()) +
                        " (the program started): the focus is not on Quit");
        return;
    }
    if (!pending)
        return;
    CheckInput(*pending);
    driver.Inspect(screen, moment, pending->what);
    pending.reset();
}

// What the input did, read once the queue has taken it.
void Learner::Driver::State::CheckInput(const Pending& input)
{
    if (!input.top)
        return;
    const platform::win32::WindowRecord* record = platform::win32::HandleMap::Find(input.top);
    InputEffect effect;
    effect.templateId = input.templateId;
    effect.controlId = input.controlId;
    const bool exists = IsWindow(input.top);
    if (const HWND control = exists && input.controlId ? GetDlgItem(input.top, input.controlId) : nullptr) {
        effect.controlFound = true;
        effect.controlChecked = SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
        effect.controlFocused = GetFocus() == control;
    }
    effect.focusOnPushButton = input.focusOnPushButton;
    effect.ended = !exists || (record && record->ended);
    effect.hidden = exists && !Shown(input.top);
    if (record && record->ended)
        effect.result = record->result;
    driver.CheckInput(input.action, effect);
}

void Learner::Driver::State::Perform(const Action& action)
{
    pending.emplace();
    pending->action = action;
    pending->what = FormatAction(action);
    const HWND window = action.window.empty() ? nullptr : Named(action.window);
    const HWND main = Named("main");
    auto takes = [](HWND top) { return top && IsWindowVisible(top) && IsWindowEnabled(top); };
    auto aimAt = [&](HWND top, int controlId) {
        pending->top = top;
        pending->templateId = TemplateOf(top);
        pending->controlId = controlId;
        const HWND focus = GetFocus();
        pending->focusOnPushButton = focus && GetAncestor(focus, GA_ROOT) == top &&
                                     (SendMessageA(focus, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON));
    };
    switch (action.kind) {
    case ActionKind::Click: {
        const std::vector<HWND> children = window ? Children(window) : std::vector<HWND>{};
        // A minimized window shows none of its controls to click.
        if (action.number >= 0 && static_cast<std::size_t>(action.number) < children.size() && takes(window) &&
            !IsIconic(window)) {
            const HWND control = children[static_cast<std::size_t>(action.number)];
            if (IsWindowVisible(control) && IsWindowEnabled(control)) {
                aimAt(window, GetDlgCtrlID(control));
                Click(window, control);
            }
        }
        break;
    }
    case ActionKind::Activate:
        if (takes(window))
            SetActiveWindow(window);
        break;
    case ActionKind::Key:
    case ActionKind::Char:
    case ActionKind::AltChar: {
        // Keys go to the window that holds the focus, else to the active one.
        const HWND focus = GetFocus();
        const HWND target = focus ? GetAncestor(focus, GA_ROOT) : GetActiveWindow();
        if (!takes(target))
            break;
        if (ProgramDialog(target))
            aimAt(target, 0);
        if (action.kind == ActionKind::Key)
            Press(VirtualKey(action.key), action.shift, false);
        else
            Press(std::toupper(static_cast<unsigned char>(action.character)), false,
                  action.kind == ActionKind::AltChar);
        break;
    }
    case ActionKind::Menu: {
        const UINT state = takes(main) && GetMenu(main)
                               ? GetMenuState(GetMenu(main), static_cast<UINT>(action.number), MF_BYCOMMAND)
                               : static_cast<UINT>(-1);
        if (state != static_cast<UINT>(-1) && !(state & (MF_GRAYED | MF_DISABLED))) {
            aimAt(main, 0);
            PostMessageA(main, WM_COMMAND, MAKEWPARAM(action.number, 0), 0);
        }
        break;
    }
    case ActionKind::SysMenu: {
        const HMENU menu = takes(window) ? GetSystemMenu(window, FALSE) : nullptr;
        const UINT state = menu ? GetMenuState(menu, static_cast<UINT>(action.number), MF_BYCOMMAND)
                                : static_cast<UINT>(-1);
        if (state != static_cast<UINT>(-1) && !(state & (MF_GRAYED | MF_DISABLED))) {
            aimAt(window, 0);
            PostMessageA(window, WM_SYSCOMMAND, static_cast<WPARAM>(action.number), 0);
        }
        break;
    }
    case ActionKind::CloseBox:
        if (takes(window) && (GetWindowLongPtrA(window, GWL_STYLE) & WS_SYSMENU)) {
            aimAt(window, 0);
            PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        }
        break;
    case ActionKind::Answer:
        Answer(action.word);
        break;
    case ActionKind::Edit:
        driver.Edit(action);
        break;
    }
}

// A click as the mouse makes it: the window under the pointer is the
// control unless the control lets clicks through (a group box, a static
// that does not notify), and the click activates the window first.
void Learner::Driver::State::Click(HWND top, HWND control)
{
    RECT area = {};
    GetClientRect(control, &area);
    POINT point = {(area.right - area.left) / 2, (area.bottom - area.top) / 2};
    POINT onScreen = point;
    ClientToScreen(control, &onScreen);
    if (GetActiveWindow() != top)
        SetActiveWindow(top);
    if (SendMessageA(control, WM_NCHITTEST, 0, MAKELPARAM(onScreen.x, onScreen.y)) == HTTRANSPARENT)
        return;
    const LPARAM at = MAKELPARAM(point.x, point.y);
    PostMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(control, WM_LBUTTONUP, 0, at);
}

// A key pressed and let go as the keyboard does it: through the system's
// input queue, to the window that holds the focus, with Shift or Alt held
// around it.
void Learner::Driver::State::Press(int virtualKey, bool shift, bool alt)
{
    std::vector<INPUT> inputs;
    auto key = [&inputs](int code, bool up) {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = static_cast<WORD>(code);
        input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(static_cast<UINT>(code), MAPVK_VK_TO_VSC));
        input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        inputs.push_back(input);
    };
    const int held = shift ? VK_SHIFT : alt ? VK_MENU : 0;
    if (held)
        key(held, false);
    key(virtualKey, false);
    key(virtualKey, true);
    if (held)
        key(held, true);
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void Learner::Driver::State::Answer(const std::string& answer)
{
    if (boxes.empty() || boxes.back().kind == BoxKind::Dialog)
        return;
    const HWND box = boxes.back().window;
    const bool choose = answer != "cancel" && answer != "ok";
    if (choose) {
        const std::string path = driver.Folders().Resolve(answer);
        SetDlgItemTextA(box, FileNameCombo, path.c_str());
        SetDlgItemTextA(box, FileNameEdit, path.c_str());
    }
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(answer == "cancel" ? IDCANCEL : IDOK, BN_CLICKED), 0);
}

// The actions have run out, or something failed: the innermost window is
// cancelled, one a tick, until the program has ended.
void Learner::Driver::State::WindDown()
{
    const HWND innermost = boxes.empty() ? Named("main") : boxes.back().window;
    if (innermost)
        PostMessageA(innermost, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}
