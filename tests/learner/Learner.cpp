/*
 * Learner hands every call to its Driver, a LearnerCore, which holds the loop that every window
 * system shares. Run starts program runs one after another until the action count is reached or a
 * check fails. Within a run, the driver's RunProgram pulls each action from NextAction and reports
 * inputs to CheckInput and screens to Inspect. When the program ends, AfterProgram judges the last
 * screen, the files and the marks. The core installs TickingClock as the seeding clock for its
 * lifetime.
 */
#include "tests/learner/LearnerCore.h"

#include <ctime>

#include "app/QuizApp.h"
#include "database/Database.h"
#include "database/RandomClock.h"
#include "platform/framework/Constants.h"
#include "resources/resource.h"

namespace {

// Every seeding reads the next second, so a replay draws the same questions
// on every window system.
std::time_t g_seconds = 1700000000;
// From the reset value, the first seeding reads 1700000001 and the second 1700000002, whatever the
// real time is.
std::time_t TickingClock()
{
    return ++g_seconds;
}

}  // namespace

Learner::Learner(WatchedFolders& folders) : m_driver(std::make_unique<Driver>(*this, folders)) {}

// Defined here, where Driver is a complete type, because the unique_ptr member needs that type to
// delete the driver.
Learner::~Learner() = default;

void Learner::RunRandom(std::uint32_t seed, long count, ChooserRules rules)
{
    m_driver->RunRandom(seed, count, rules);
}

void Learner::Replay(const std::vector<Action>& actions)
{
    m_driver->Replay(actions);
}

const std::string& Learner::Failure() const
{
    return m_driver->Failure();
}

long Learner::ActionsDone() const
{
    return m_driver->ActionsDone();
}

long Learner::ProgramRuns() const
{
    return m_driver->ProgramRuns();
}

Tally Learner::Counts() const
{
    return m_driver->Counts();
}

LearnerCore::LearnerCore(Learner& learner, WatchedFolders& folders)
    : m_learner(learner), m_folders(folders), m_inspector(folders)
{
    // Each learner created in the same process starts its seedings from the same second, so a
    // later learner replaying a list draws what an earlier one drew.
    g_seconds = 1700000000;
    SetRandomClock(&TickingClock);
}

LearnerCore::~LearnerCore()
{
    SetRandomClock(nullptr);
    DatabasePath.clear();
}

void LearnerCore::RunRandom(std::uint32_t seed, long count, ChooserRules rules)
{
    m_chooser.emplace(seed, rules);
    m_count = count;
    Run();
}

void LearnerCore::Replay(const std::vector<Action>& actions)
{
    m_script = &actions;
    m_count = static_cast<long>(actions.size());
    Run();
    m_script = nullptr;
}

void LearnerCore::Run()
{
    // The loop cannot spin on runs that take no action: AfterProgram fails such a run, and a
    // failure makes Finished true.
    while (!Finished()) {
        const long before = m_done;
        // A new process: no database yet.
        DatabasePath.clear();
        m_inspector.Forget();
        ++m_programRuns;
        if (m_learner.onProgramStart)
            m_learner.onProgramStart(m_programRuns);
        RunProgram();
        AfterProgram(before);
    }
}

void LearnerCore::AfterProgram(long actionsBefore)
{
    Inspect(TakeScreen(), Moment{}, "the program ended");
    if (!m_failure.empty())
        return;
    // Only the first check that applies is recorded. The checks are a main window the application
    // still names, whatever CheckBytes reports, and a run that ended before any action while
    // actions remained.
    if (theApp.m_pMainWnd)
        Fail("the application still names a main window after the program ended");
    else if (std::string files = m_folders.CheckBytes(); !files.empty())
        Fail(files);
    else if (m_done == actionsBefore && m_done < m_count)
        Fail("the program ended before any action");

    const std::vector<long>& marks = m_learner.marks;
    // Marks are taken in order, each once, and each mark reached restores the files. With marks
    // {50, 1000}, a run that ends at m_done 57 logs the restore as action 57. Counting that
    // restore makes m_done 58, so onMark receives 58. The next mark then waits for 1000.
    while (m_failure.empty() && m_nextMark < marks.size() && m_done >= marks[m_nextMark]) {
        // Logged and counted like any action, so that a replay does the same.
        const Action restore = *ParseAction("edit restore-all");
        if (m_learner.onAction)
            m_learner.onAction(m_done, restore);
        ++m_done;
        Edit(restore);
        m_inspector.Forget();
        if (m_learner.onMark)
            m_learner.onMark(m_done);
        ++m_nextMark;
    }
}

std::optional<Action> LearnerCore::NextAction(const Screen& screen, const BoxKind* innermost)
{
    if (Finished())
        return std::nullopt;
    // A replay takes the list entry at m_done, which Finished keeps below the list's size.
    // Otherwise the chooser picks from the screen and the innermost box, which may be null.
    const Action action = m_script ? (*m_script)[static_cast<std::size_t>(m_done)] : m_chooser->Choose(screen, innermost);
    if (m_learner.onAction)
        m_learner.onAction(m_done, action);
    ++m_done;
    m_lastAction = action;
    return action;
}

void LearnerCore::Inspect(const Screen& screen, const Moment& moment, const std::string& after)
{
    if (!m_failure.empty())
        return;
    const std::string when = "after action " + std::to_string(m_done) + " (" + after + ")";
    std::string problem = m_inspector.Check(screen, moment);
    // The checks stop at the first problem, so onScreen sees only screens the other checks passed.
    // The last action is dropped either way, so only the first screen after an action checks its
    // digit.
    if (problem.empty() && m_lastAction)
        problem = CheckDigitPick(*m_lastAction, screen);
    m_lastAction.reset();
    if (problem.empty() && m_learner.onScreen)
        problem = m_learner.onScreen(when, screen);
    if (!problem.empty())
        Fail(when + ": " + problem);
}

std::string LearnerCore::CheckDigitPick(const Action& action, const Screen& screen)
{
    if (action.kind != ActionKind::Char || action.character < '1' || action.character > '5')
        return {};
    const WindowView* main = screen.Find("main");
    if (!main || !main->enabled || screen.focus.rfind("main:", 0) != 0 || !main->Visible(IDC_OPTION1))
        return {};
    // The digit maps by offset from IDC_OPTION1: typing 3 expects IDC_OPTION1 + 2 to be checked.
    if (!main->Checked(IDC_OPTION1 + (action.character - '1')))
        return std::string("the key ") + action.character + " did not pick its option";
    ++m_inspector.Counts().digitPicks;
    return {};
}

void LearnerCore::Fail(const std::string& what)
{
    if (m_failure.empty())
        m_failure = what;
}

void LearnerCore::CheckInput(const Action& action, const InputEffect& effect)
{
    const bool key = action.kind == ActionKind::Key;
    const bool click = action.kind == ActionKind::Click && effect.controlFound;
    const bool option = effect.controlId >= IDC_OPTION1 && effect.controlId <= IDC_OPTION5;
    const bool direction = effect.controlId == IDC_WORD_TO_MEANING || effect.controlId == IDC_MEANING_TO_WORD;
    const bool enterOffButtons = key && action.key == LearnerKey::Enter && !effect.focusOnPushButton;
    std::string problem;
    // While the quiz window still runs, each input below must have had its effect, so meeting one
    // here is a failure. Only the first rule that matches is recorded.
    if (effect.templateId == static_cast<int>(IDD_QUIZ) && !effect.ended) {
        if (click && (option || direction) && !effect.controlChecked)
            problem = "the clicked radio button is not checked";
        else if (click && option && !effect.controlFocused)
            problem = "the clicked option does not hold the focus";
        else if (key && action.key == LearnerKey::Escape)
            problem = "Escape did not end the program";
        else if (enterOffButtons)
            problem = "Enter off the push buttons did not end the program";
        else if (action.kind == ActionKind::CloseBox)
            problem = "the close box did not end the program";
        else if (action.kind == ActionKind::Menu && action.number == static_cast<int>(ID_FILE_EXIT))
            problem = "Exit did not end the program";
    } else if (effect.templateId == static_cast<int>(IDD_QUIZ) && enterOffButtons && effect.result &&
               *effect.result != IDOK) {
        problem = "Enter off the push buttons ended the program with " + std::to_string(*effect.result);
    } else if (effect.templateId != static_cast<int>(IDD_QUIZ) && !effect.ended && !effect.hidden &&
               ((key && action.key == LearnerKey::Escape) || action.kind == ActionKind::CloseBox)) {
        problem = "Escape or the close box left the window open";
    }
    if (!problem.empty())
        Fail("after action " + std::to_string(m_done) + " (" + FormatAction(action) + "): " + problem);
}

void LearnerCore::Edit(const Action& action)
{
    m_folders.Edit(DatabasePath, action.word, action.number);
}
