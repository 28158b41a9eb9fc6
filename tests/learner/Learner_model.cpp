// The learner on our window model: it is the model's host for as long as it
// lives, so every modal run, message box and Open dialog of the program
// calls it, and it acts from there until one of its actions answers the box.

#include <algorithm>

#include "app/QuizApp.h"
#include "database/Database.h"
#include "platform/framework/Constants.h"
#include "platform/model/DialogManager.h"
#include "platform/model/Host.h"
#include "platform/model/TopLevelWindows.h"
#include "resources/resource.h"
#include "tests/learner/LearnerCore.h"
#include "tests/learner/Screen_model.h"

using platform::Window;

namespace {

struct KeyOf {
    LearnerKey key;
    platform::Key model;
};

const KeyOf kKeys[] = {
    {LearnerKey::Tab, platform::Key::Tab},     {LearnerKey::Enter, platform::Key::Enter},
    {LearnerKey::Escape, platform::Key::Escape}, {LearnerKey::Space, platform::Key::Space},
    {LearnerKey::Left, platform::Key::Left},   {LearnerKey::Right, platform::Key::Right},
    {LearnerKey::Up, platform::Key::Up},       {LearnerKey::Down, platform::Key::Down},
    {LearnerKey::F1, platform::Key::F1},
};

platform::Key ModelKey(LearnerKey key)
{
    for (const KeyOf& entry : kKeys)
        if (entry.key == key)
            return entry.model;
    return platform::Key::Tab;
}

}  // namespace

struct Learner::Driver::State : platform::Host {
    explicit State(Driver& owner) : driver(owner) {}

    struct Box {
        BoxKind kind;
        Window* dialog = nullptr;
        std::string mainAtBox;
        bool answered = false;
        std::string answer;
        // A message box or the Open dialog takes the focus as it opens; it
        // holds it until the learner clicks in another window.
        bool holdsFocus = false;
    };

    // An input as the dialog manager got it: the window it went to, whether
    // that window took input at all, and what the dialog manager said.
    struct Input {
        Window* top = nullptr;
        bool accepts = false;
        bool taken = false;
        int controlId = 0;
        bool focusOnPushButton = false;
        static Input Before(Window* top, Window* control);
    };

    void Perform(const Action& action);
    // Acts until the box is answered, the dialog ends or the actions run out.
    void Nest(Box& box);
    bool BoxDone(const Box& box) const;
    // A window that takes no input takes none, and one that takes it does
    // what the input must do.
    void CheckInput(const Action& action, const Input& input);
    // Judges the screen left by the last action, once the learner has control
    // again: as a real window system would let it look, after any dialog
    // that the action ended is gone.
    void InspectPending(const Screen& screen);
    Moment MomentNow(std::vector<std::uintptr_t>& made) const;
    std::string MainPicture() const;

    void WindowCreated(Window& window) override
    {
        newWindows.push_back(reinterpret_cast<std::uintptr_t>(&window));
    }
    void WindowDestroyed(Window&) override {}
    void WindowChanged(Window&, platform::Change) override {}
    void RunModalLoop(Window& dialog) override;
    void EndModalLoop(Window&) override {}
    void RunMessageLoop() override {}
    int ShowMessageBox(const platform::MessageBoxRequest& request) override;
    std::optional<std::string> ShowFileDialog(Window* owner, const platform::FileDialogRequest& request) override;
    platform::BaseUnits DialogBaseUnits(const platform::FontSpec&) override { return {}; }
    int SystemMetric(int index) override
    {
        return index == SM_CXSCREEN ? 1024 : index == SM_CYSCREEN ? 768 : 0;
    }
    RECT WorkArea() override { return RECT{0, 0, 1024, 768}; }
    void DrawIcon(Window&, int, int, HICON) override {}
    void Beep() override {}

    Driver& driver;
    std::vector<Box*> boxes;
    std::vector<std::uintptr_t> newWindows;
    std::optional<std::string> pending;  // The last action, not yet judged.
};

Learner::Driver::Driver(Learner& learner, WatchedFolders& folders)
    : LearnerCore(learner, folders), m_state(std::make_unique<State>(*this))
{
    platform::InstallHost(m_state.get());
}

Learner::Driver::~Driver()
{
    platform::InstallHost(nullptr);
}

void Learner::Driver::RunProgram()
{
    m_state->pending.reset();
    char name[] = "wloom";
    char* argv[] = {name, nullptr};
    AfxWinMain(1, argv);
    // The action that ended the program is judged by what it left: nothing.
    m_state->pending.reset();
    m_state->newWindows.clear();
}

Screen Learner::Driver::TakeScreen()
{
    Screen screen;
    for (const NamedWindow& named : NamedWindows())
        screen.windows.push_back(ViewOf(named));
    const bool boxOfTheSystem = !m_state->boxes.empty() && m_state->boxes.back()->kind != BoxKind::Dialog;
    // With the window the learner worked in gone, the active one is the
    // box's disabled owner: the box, the one window left to take input,
    // has the focus back, as on Windows.
    Window* active = platform::GetActiveWindow();
    if (boxOfTheSystem && active && platform::IsWindow(active) && !active->IsEnabled())
        m_state->boxes.back()->holdsFocus = true;
    Window* focus = platform::GetFocus();
    if (boxOfTheSystem && m_state->boxes.back()->holdsFocus) {
        screen.focus = "box";
    } else if (focus && !platform::IsWindow(focus)) {
        screen.focus = "gone";
    } else if (focus) {
        for (const NamedWindow& named : NamedWindows()) {
            if (named.window == focus)
                screen.focus = named.name;
            const auto& children = named.window->Children();
            for (std::size_t i = 0; i < children.size(); ++i)
                if (children[i].get() == focus)
                    screen.focus = named.name + ":" + std::to_string(i);
        }
    }
    return screen;
}

void Learner::Driver::State::Perform(const Action& action)
{
    Window* window = action.window.empty() ? nullptr : FindWindow(action.window);
    Window* active = platform::GetActiveWindow();
    if (active && !platform::IsWindow(active))
        active = nullptr;
    Input input;
    switch (action.kind) {
    case ActionKind::Click:
        // A minimized window shows none of its controls to click.
        if (window && !window->IsMinimized() && action.number >= 0 &&
            static_cast<std::size_t>(action.number) < window->Children().size()) {
            Window& control = *window->Children()[static_cast<std::size_t>(action.number)];
            input = Input::Before(window, &control);
            input.taken = platform::Click(control);
        }
        break;
    case ActionKind::Activate:
        if (window) {
            input = Input::Before(window, nullptr);
            input.taken = platform::Click(*window);
        }
        break;
    case ActionKind::Key:
        if (active) {
            input = Input::Before(active, nullptr);
            input.taken = platform::PressKey(*active, ModelKey(action.key),
                                             action.shift ? platform::Modifiers::Shift : platform::Modifiers::None);
        }
        break;
    case ActionKind::Char:
    case ActionKind::AltChar:
        if (active) {
            input = Input::Before(active, nullptr);
            input.taken = platform::PressCharacter(*active, action.character,
                                                   action.kind == ActionKind::AltChar ? platform::Modifiers::Alt
                                                                                      : platform::Modifiers::None);
        }
        break;
    case ActionKind::Menu:
        if (Window* main = FindWindow("main")) {
            input = Input::Before(main, nullptr);
            input.taken = platform::ChooseMenuItem(*main, static_cast<UINT>(action.number));
        }
        break;
    case ActionKind::SysMenu:
        if (window) {
            input = Input::Before(window, nullptr);
            input.taken =
                platform::ChooseMenuItem(*window, static_cast<UINT>(action.number), platform::WhichMenu::System);
        }
        break;
    case ActionKind::CloseBox:
        if (window) {
            input = Input::Before(window, nullptr);
            input.taken = platform::PressCloseBox(*window);
        }
        break;
    case ActionKind::Answer:
        if (!boxes.empty() && boxes.back()->kind != BoxKind::Dialog) {
            boxes.back()->answered = true;
            boxes.back()->answer = action.word;
        }
        break;
    case ActionKind::Edit:
        driver.Edit(action);
        break;
    }
    const bool byMouse = action.kind == ActionKind::Click || action.kind == ActionKind::Activate;
    if (byMouse && input.taken && !boxes.empty())
        boxes.back()->holdsFocus = false;
    if (input.top)
        CheckInput(action, input);
}

Learner::Driver::State::Input Learner::Driver::State::Input::Before(Window* top, Window* control)
{
    Input input;
    input.top = top;
    input.accepts = platform::AcceptsInput(*top);
    input.controlId = control ? control->Id() : 0;
    Window* focus = top->FocusedChild();
    input.focusOnPushButton = focus && focus->IsPushButton();
    return input;
}

void Learner::Driver::State::CheckInput(const Action& action, const Input& input)
{
    if (!input.accepts) {
        if (input.taken)
            driver.Fail("after action " + std::to_string(driver.Done()) + " (" + FormatAction(action) +
                        "): a window that takes no input took it");
        return;
    }
    if (!input.taken || !platform::IsWindow(input.top))
        return;
    Window& top = *input.top;
    InputEffect effect;
    effect.templateId = top.Id();
    effect.controlId = input.controlId;
    if (Window* control = input.controlId ? top.ChildById(input.controlId) : nullptr) {
        effect.controlFound = true;
        effect.controlChecked = control->Check() == BST_CHECKED;
        effect.controlFocused = platform::GetFocus() == control;
    }
    effect.focusOnPushButton = input.focusOnPushButton;
    effect.ended = top.Run().ended;
    effect.hidden = !top.IsVisibleFlag();
    if (effect.ended)
        effect.result = top.Run().result;
    driver.CheckInput(action, effect);
}

bool Learner::Driver::State::BoxDone(const Box& box) const
{
    if (box.kind == BoxKind::Dialog)
        return !platform::IsWindow(box.dialog) || box.dialog->Run().ended;
    return box.answered;
}

Moment Learner::Driver::State::MomentNow(std::vector<std::uintptr_t>& made) const
{
    Moment moment;
    moment.programRunning = true;
    for (const Box* box : boxes)
        if (box->dialog == nullptr || box->dialog->Id() != static_cast<int>(IDD_QUIZ))
            moment.boxes.push_back(box->kind);
    if (!moment.boxes.empty())
        moment.mainAtBox = &boxes.back()->mainAtBox;
    moment.newWindows = &made;
    return moment;
}

void Learner::Driver::State::InspectPending(const Screen& screen)
{
    if (!pending)
        return;
    std::vector<std::uintptr_t> made;
    made.swap(newWindows);
    driver.Inspect(screen, MomentNow(made), *pending);
    pending.reset();
}

void Learner::Driver::State::Nest(Box& box)
{
    boxes.push_back(&box);
    Tally& tally = driver.Tallies();
    tally.deepestNesting = std::max(tally.deepestNesting, static_cast<long>(boxes.size()) - 1);
    if (box.kind == BoxKind::MessageBox)
        ++tally.messageBoxes;
    else if (box.kind == BoxKind::FileDialog)
        ++tally.fileDialogs;
    else if (boxes.size() > 1)
        ++tally.modalDialogs;
    while (!BoxDone(box)) {
        const Screen screen = driver.TakeScreen();
        InspectPending(screen);
        const BoxKind* innermost = &boxes.back()->kind;
        const std::optional<Action> action = driver.NextAction(screen, innermost);
        if (!action)
            break;
        // Judged once the learner has control again: in a box the action
        // opens, or back here.
        pending = FormatAction(*action);
        Perform(*action);
    }
    // Out of actions, or something failed: the box goes as if cancelled.
    if (!BoxDone(box)) {
        if (box.kind == BoxKind::Dialog) {
            platform::PressKey(*box.dialog, platform::Key::Escape);
            if (platform::IsWindow(box.dialog) && !box.dialog->Run().ended) {
                box.dialog->Run().ended = true;
                box.dialog->Run().result = IDCANCEL;
            }
        } else {
            box.answered = true;
            box.answer = "cancel";
        }
    }
    boxes.pop_back();
}

std::string Learner::Driver::State::MainPicture() const
{
    const Screen screen = driver.TakeScreen();
    const WindowView* main = screen.Find("main");
    return main ? Describe(*main) : std::string();
}

void Learner::Driver::State::RunModalLoop(Window& dialog)
{
    Box box{BoxKind::Dialog, &dialog, {}, false, {}, false};
    if (dialog.Id() == static_cast<int>(IDD_QUIZ)) {
        boxes.push_back(&box);
        pending = "the program started";
        InspectPending(driver.TakeScreen());
        boxes.pop_back();
        if (platform::GetFocus() != dialog.ChildById(IDCANCEL))
            driver.Fail("after action " + std::to_string(driver.Done()) + " (the program started): the focus is not on Quit");
    } else {
        box.mainAtBox = MainPicture();
    }
    Nest(box);
}

int Learner::Driver::State::ShowMessageBox(const platform::MessageBoxRequest&)
{
    Box box{BoxKind::MessageBox, nullptr, MainPicture(), false, {}, true};
    Nest(box);
    return box.answer == "cancel" ? IDCANCEL : IDOK;
}

std::optional<std::string> Learner::Driver::State::ShowFileDialog(Window*, const platform::FileDialogRequest&)
{
    Box box{BoxKind::FileDialog, nullptr, MainPicture(), false, {}, true};
    Nest(box);
    if (box.answer == "cancel")
        return std::nullopt;
    return driver.Folders().Resolve(box.answer);
}
