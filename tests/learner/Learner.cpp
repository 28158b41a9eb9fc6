#include "tests/learner/Learner.h"

#include <algorithm>
#include <ctime>

#include "app/QuizApp.h"
#include "database/database.h"
#include "database/random_clock.h"
#include "platform/framework/Constants.h"
#include "platform/model/DialogManager.h"
#include "resources/resource.h"
#include "tests/learner/WindowNames.h"

using platform::Window;

namespace {

// Every seeding reads the next second, so a replay draws the same questions.
std::time_t g_seconds = 1700000000;
std::time_t TickingClock()
{
    return ++g_seconds;
}

}  // namespace

Learner::Learner(WatchedFolders& folders) : m_folders(folders), m_inspector(folders)
{
    g_seconds = 1700000000;
    SetRandomClock(&TickingClock);
    platform::InstallHost(this);
}

Learner::~Learner()
{
    platform::InstallHost(nullptr);
    SetRandomClock(nullptr);
    DatabasePath.clear();
}

void Learner::RunRandom(std::uint32_t seed, long count)
{
    m_chooser.emplace(seed);
    m_count = count;
    Run();
}

void Learner::Replay(const std::vector<Action>& actions)
{
    m_script = &actions;
    m_count = static_cast<long>(actions.size());
    Run();
    m_script = nullptr;
}

void Learner::Run()
{
    while (m_done < m_count && m_failure.empty()) {
        const long before = m_done;
        // A new process: no database yet.
        DatabasePath.clear();
        m_inspector.Forget();
        m_programRunning = true;
        ++m_programRuns;
        if (onProgramStart)
            onProgramStart(m_programRuns);
        char name[] = "wloom";
        char* argv[] = {name, nullptr};
        AfxWinMain(1, argv);
        m_programRunning = false;
        m_newWindows.clear();

        Inspect("the program ended");
        if (!m_failure.empty())
            break;
        if (theApp.m_pMainWnd)
            Fail("the application still names a main window after the program ended");
        else if (std::string files = m_folders.CheckBytes(); !files.empty())
            Fail(files);
        else if (m_done == before && m_done < m_count)
            Fail("the program ended before any action");

        while (m_failure.empty() && m_nextMark < marks.size() && m_done >= marks[m_nextMark]) {
            // Logged and counted like any action, so that a replay does the same.
            const Action restore = *ParseAction("edit restore-all");
            if (onAction)
                onAction(m_done, restore);
            ++m_done;
            Perform(restore);
            m_inspector.Forget();
            if (onMark)
                onMark(m_done);
            ++m_nextMark;
        }
    }
}

std::optional<Action> Learner::NextAction()
{
    if (!m_failure.empty() || m_done >= m_count)
        return std::nullopt;
    Action action;
    if (m_script) {
        action = (*m_script)[static_cast<std::size_t>(m_done)];
    } else {
        const BoxKind* innermost = m_boxes.empty() ? nullptr : &m_boxes.back()->kind;
        action = m_chooser->Choose(innermost);
    }
    if (onAction)
        onAction(m_done, action);
    ++m_done;
    return action;
}

void Learner::Perform(const Action& action)
{
    Window* window = action.window.empty() ? nullptr : FindWindow(action.window);
    Window* active = platform::GetActiveWindow();
    if (active && !platform::IsWindow(active))
        active = nullptr;
    Input input;
    switch (action.kind) {
    case ActionKind::Click:
        if (window && action.number >= 0 && static_cast<std::size_t>(action.number) < window->Children().size()) {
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
            input.taken = platform::PressKey(*active, action.key,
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
            input.taken = platform::ChooseSystemMenuItem(*window, static_cast<UINT>(action.number));
        }
        break;
    case ActionKind::CloseBox:
        if (window) {
            input = Input::Before(window, nullptr);
            input.taken = platform::PressCloseBox(*window);
        }
        break;
    case ActionKind::Answer:
        if (!m_boxes.empty() && m_boxes.back()->kind != BoxKind::Dialog) {
            m_boxes.back()->answered = true;
            m_boxes.back()->answer = action.word;
        }
        break;
    case ActionKind::Edit:
        m_folders.Edit(DatabasePath, action.word, action.number);
        break;
    }
    if (input.top)
        CheckInput(action, input);
}

Learner::Input Learner::Input::Before(Window* top, Window* control)
{
    Input input;
    input.top = top;
    input.accepts = platform::AcceptsInput(*top);
    input.controlId = control ? control->Id() : 0;
    Window* focus = top->FocusedChild();
    input.focusOnPushButton = focus && focus->IsPushButton();
    return input;
}

void Learner::CheckInput(const Action& action, const Input& input)
{
    const std::string what = FormatAction(action);
    if (!input.accepts) {
        if (input.taken)
            Fail("after action " + std::to_string(m_done) + " (" + what + "): a window that takes no input took it");
        return;
    }
    if (!input.taken || !platform::IsWindow(input.top))
        return;
    Window& top = *input.top;
    const int id = top.Id();
    const bool ended = top.Run().ended;
    const bool gone = ended || !top.IsVisibleFlag();
    const bool key = action.kind == ActionKind::Key;
    std::string problem;
    if (id == static_cast<int>(IDD_QUIZ) && !ended) {
        Window* control = input.controlId ? top.ChildById(input.controlId) : nullptr;
        const bool option = input.controlId >= IDC_OPTION1 && input.controlId <= IDC_OPTION5;
        const bool direction = input.controlId == IDC_WORD_TO_MEANING || input.controlId == IDC_MEANING_TO_WORD;
        if (action.kind == ActionKind::Click && (option || direction) && control && control->Check() != BST_CHECKED)
            problem = "the clicked radio button is not checked";
        else if (action.kind == ActionKind::Click && option && control && platform::GetFocus() != control)
            problem = "the clicked option does not hold the focus";
        else if (key && action.key == platform::Key::Escape)
            problem = "Escape did not end the program";
        else if (key && action.key == platform::Key::Enter && !input.focusOnPushButton)
            problem = "Enter off the push buttons did not end the program";
        else if (action.kind == ActionKind::CloseBox)
            problem = "the close box did not end the program";
        else if (action.kind == ActionKind::Menu && action.number == static_cast<int>(ID_FILE_EXIT))
            problem = "Exit did not end the program";
    } else if (id == static_cast<int>(IDD_QUIZ) && key && action.key == platform::Key::Enter &&
               !input.focusOnPushButton && top.Run().result != IDOK) {
        problem = "Enter off the push buttons ended the program with " + std::to_string(top.Run().result);
    } else if (id != static_cast<int>(IDD_QUIZ) && !gone &&
               ((key && action.key == platform::Key::Escape) || action.kind == ActionKind::CloseBox)) {
        problem = "Escape or the close box left the window open";
    }
    if (!problem.empty())
        Fail("after action " + std::to_string(m_done) + " (" + what + "): " + problem);
}

bool Learner::BoxDone(const Box& box) const
{
    if (box.kind == BoxKind::Dialog)
        return !platform::IsWindow(box.dialog) || box.dialog->Run().ended;
    return box.answered;
}

void Learner::Nest(Box& box)
{
    m_boxes.push_back(&box);
    Tally& tally = m_inspector.Counts();
    tally.deepestNesting = std::max(tally.deepestNesting, static_cast<long>(m_boxes.size()) - 1);
    if (box.kind == BoxKind::MessageBox)
        ++tally.messageBoxes;
    else if (box.kind == BoxKind::FileDialog)
        ++tally.fileDialogs;
    else if (m_boxes.size() > 1)
        ++tally.modalDialogs;
    while (!BoxDone(box)) {
        const std::optional<Action> action = NextAction();
        if (!action)
            break;
        Perform(*action);
        Inspect(FormatAction(*action));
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
    m_boxes.pop_back();
}

void Learner::Inspect(const std::string& after)
{
    if (!m_failure.empty())
        return;
    Moment moment;
    moment.programRunning = m_programRunning;
    for (const Box* box : m_boxes)
        if (box->dialog == nullptr || box->dialog->Id() != static_cast<int>(IDD_QUIZ))
            moment.boxes.push_back(box->kind);
    if (!moment.boxes.empty())
        moment.mainAtBox = &m_boxes.back()->mainAtBox;
    moment.newWindows = &m_newWindows;
    const std::string problem = m_inspector.Check(moment);
    m_newWindows.clear();
    if (!problem.empty())
        Fail("after action " + std::to_string(m_done) + " (" + after + "): " + problem);
}

void Learner::Fail(const std::string& what)
{
    if (m_failure.empty())
        m_failure = what;
}

void Learner::WindowCreated(Window& window)
{
    m_newWindows.push_back(&window);
}

void Learner::WindowDestroyed(Window& window)
{
    m_newWindows.erase(std::remove(m_newWindows.begin(), m_newWindows.end(), &window), m_newWindows.end());
}

void Learner::RunModalLoop(Window& dialog)
{
    Box box{BoxKind::Dialog, &dialog, {}, false, {}};
    if (dialog.Id() == static_cast<int>(IDD_QUIZ)) {
        m_boxes.push_back(&box);
        Inspect("the program started");
        m_boxes.pop_back();
        if (platform::GetFocus() != dialog.ChildById(IDCANCEL))
            Fail("after action " + std::to_string(m_done) + " (the program started): the focus is not on Quit");
    } else if (Window* main = FindWindow("main")) {
        box.mainAtBox = Inspector::Picture(*main);
    }
    Nest(box);
}

int Learner::ShowMessageBox(const platform::MessageBoxRequest&)
{
    Box box{BoxKind::MessageBox, nullptr, {}, false, {}};
    if (Window* main = FindWindow("main"))
        box.mainAtBox = Inspector::Picture(*main);
    Nest(box);
    return box.answer == "cancel" ? IDCANCEL : IDOK;
}

std::optional<std::string> Learner::ShowFileDialog(Window*, const platform::FileDialogRequest&)
{
    Box box{BoxKind::FileDialog, nullptr, {}, false, {}};
    if (Window* main = FindWindow("main"))
        box.mainAtBox = Inspector::Picture(*main);
    Nest(box);
    if (box.answer == "cancel")
        return std::nullopt;
    return m_folders.Resolve(box.answer);
}

int Learner::SystemMetric(int index)
{
    return index == SM_CXSCREEN ? 1024 : index == SM_CYSCREEN ? 768 : 0;
}
