#pragma once

// What the learner does alike on every window system: taking the next
// action from the chooser or the list, starting and ending runs of the
// program, the edits between runs, and judging each screen. The driver of
// each window system (Learner_model.cpp, Learner_win32.cpp) builds on it
// with the way that system runs the program and delivers input.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/learner/Learner.h"

// What an input left in the program's window it went to, as each window
// system reads it once the input has been taken.
struct InputEffect {
    int templateId = 0;
    // The control clicked, if any, and whether it is checked and focused now.
    int controlId = 0;
    bool controlFound = false;
    bool controlChecked = false;
    bool controlFocused = false;
    // Whether a push button held the focus before the input.
    bool focusOnPushButton = false;
    // The window's run has ended, or the window is gone.
    bool ended = false;
    bool hidden = false;
    // How its run ended, when the window system still knows.
    std::optional<int> result;
};

class LearnerCore {
public:
    LearnerCore(Learner& learner, WatchedFolders& folders);
    virtual ~LearnerCore();
    LearnerCore(const LearnerCore&) = delete;
    LearnerCore& operator=(const LearnerCore&) = delete;

    void RunRandom(std::uint32_t seed, long count, ChooserRules rules);
    void Replay(const std::vector<Action>& actions);

    const std::string& Failure() const { return m_failure; }
    long ActionsDone() const { return m_done; }
    long ProgramRuns() const { return m_programRuns; }
    Tally Counts() const { return m_inspector.Counts(); }

protected:
    // Runs the program once, from its start to its end, acting on it all the
    // while; returns once it has ended.
    virtual void RunProgram() = 0;
    // The program's windows as they are now.
    virtual Screen TakeScreen() = 0;

    // The next action, or none when the actions have run out or something failed.
    std::optional<Action> NextAction(const Screen& screen, const BoxKind* innermost);
    bool Finished() const { return !m_failure.empty() || m_done >= m_count; }
    // Judges the screen after the event named; a failure ends the run.
    void Inspect(const Screen& screen, const Moment& moment, const std::string& after);
    void Fail(const std::string& what);
    // Fails unless the input did what it must: a clicked radio button is
    // checked and a clicked option holds the focus; Escape, Exit, the close
    // box and Enter off the push buttons end the program (Enter as OK);
    // Escape and the close box end an information window or the About box.
    void CheckInput(const Action& action, const InputEffect& effect);
    // An edit of the current database file.
    void Edit(const Action& action);
    Tally& Tallies() { return m_inspector.Counts(); }
    long Done() const { return m_done; }
    WatchedFolders& Folders() { return m_folders; }

private:
    void Run();
    // The checks once a run of the program has ended, and the marks due.
    void AfterProgram(long actionsBefore);
    // Fails unless a digit typed while the main window holds the focus with
    // its options shown has picked its option.
    std::string CheckDigitPick(const Action& action, const Screen& screen);

    Learner& m_learner;
    WatchedFolders& m_folders;
    Inspector m_inspector;
    std::optional<ActionChooser> m_chooser;
    const std::vector<Action>* m_script = nullptr;
    long m_count = 0;
    long m_done = 0;
    long m_programRuns = 0;
    std::size_t m_nextMark = 0;
    std::string m_failure;
    // The action whose screen the next look judges.
    std::optional<Action> m_lastAction;
};

class Learner::Driver : public LearnerCore {
public:
    Driver(Learner& learner, WatchedFolders& folders);
    ~Driver() override;

protected:
    void RunProgram() override;
    Screen TakeScreen() override;

private:
    struct State;
    std::unique_ptr<State> m_state;
};
