#pragma once

// One run of the learner, kept apart from the test that asked for it, and
// the shrinking of a failed run to the shortest action list that still
// fails the same way, each candidate replayed from a fresh program.
//
// On POSIX (LearnerRun_posix.cpp) each run has a child process of its own,
// so that a crash, a sanitizer report or a hang ends the child and not the
// test. Windows has no fork (LearnerRun_win.cpp): a run goes in the test's
// own process, and a watchdog thread ends the process on a hang, after
// printing the actions that led there.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/learner/Inspector.h"
#include "tests/learner/Learner.h"

struct RunPlan {
    std::uint32_t seed = 1;
    long actions = 0;
    // When not empty, these actions (one a line) are replayed instead.
    std::vector<std::string> script;
    // Measure the live heap after this many actions and at the end (0: never).
    long heapMark = 0;
    // When not empty, every screen judged must be this one, in this order
    // (each as ScreenEntry writes it): the screens of the same actions on
    // the other window system.
    std::vector<std::string> expectedScreens;
};

// What a run counted and measured: plain values, so that a child process
// can hand them back as bytes.
struct RunFigures {
    long actionsDone = 0;
    long programRuns = 0;
    // The live heap at the mark and at the end, and after how many actions
    // each was measured (0: not measured).
    long heapMarkActions = 0;
    long heapEndActions = 0;
    std::size_t heapAtMark = 0;
    std::size_t heapAtEnd = 0;
    // How many screens were compared with the plan's expected ones.
    long screensCompared = 0;
    Tally tally;
};

struct RunOutcome : RunFigures {
    enum class Kind { Passed, Failed, Crashed, Hung } kind = Kind::Passed;
    std::string message;
    // Every action the child began, one a line, the last one included.
    std::vector<std::string> log;
    double seconds = 0;
};

// Each action must end within this many seconds; only a hang takes so long.
constexpr unsigned kWatchdogSeconds = 60;

RunOutcome RunLearner(const RunPlan& plan);

// Plays the plan on a fresh learner in this process: what each run does
// once it has been kept apart. Each line of the run's log is handed to
// `logLine` as it begins (`action` tells an action from a note of a program
// start). Fills every field of the outcome but the log and the time; an
// exception that escapes the run is a crash.
using LogLine = std::function<void(const std::string& line, bool action)>;
RunOutcome PlayHere(const RunPlan& plan, const LogLine& logLine);

// Whether a line of a log is an action (rather than a note or blank).
bool IsActionLine(const std::string& line);
// How many lines of the log hold its first `actions` actions.
std::size_t LinesOfActions(const std::vector<std::string>& log, long actions);

// The same kind of failure: the same check failing, the same signal, or a hang.
bool SameFailure(const RunOutcome& a, const RunOutcome& b);

// The shortest list of actions, found by deleting actions, that still fails
// as `failure` did.
std::vector<std::string> Shrink(const RunOutcome& failure);
