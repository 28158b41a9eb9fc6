#pragma once

// The seeded random learner: it runs the program through the application
// object, acts on it (choosing at random, or replaying a list), starts it
// again whenever an action ends it, and after every action asks the
// inspector whether the program is still right. Every modal run, message
// box and Open dialog of the program gives it control back, so that it can
// go on acting on any window while the box is open, until one of its
// actions answers the box.
//
// One implementation per window system: Learner_model.cpp drives our window
// model as its host; Learner_win32.cpp drives real windows with the
// messages that the mouse and the keyboard would put in the queue.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/learner/Action.h"
#include "tests/learner/ActionChooser.h"
#include "tests/learner/Inspector.h"
#include "tests/learner/Screen.h"
#include "tests/learner/WatchedFolders.h"

class Learner {
public:
    explicit Learner(WatchedFolders& folders);
    ~Learner();
    Learner(const Learner&) = delete;
    Learner& operator=(const Learner&) = delete;

    // Called before each action is performed, with its number from 0.
    std::function<void(long number, const Action& action)> onAction;
    // Called each time the learner has judged the screen and found it right:
    // once the program has started, after each action that left it running,
    // and once it has ended; `after` says which, as the failure messages do
    // ("after action 12 (click main 6)"). What it returns, unless empty, is
    // a failure.
    std::function<std::string(const std::string& after, const Screen& screen)> onScreen;
    // Called as each run of the program starts, with its number from 1.
    std::function<void(long run)> onProgramStart;
    // Called between two runs of the program, once the given numbers of
    // actions have been done, right after every file has been put back.
    std::function<void(long actionsDone)> onMark;
    std::vector<long> marks;

    // Chooses and performs `count` actions from the seed.
    void RunRandom(std::uint32_t seed, long count, ChooserRules rules = {});
    // Performs the actions given, in order.
    void Replay(const std::vector<Action>& actions);

    // What went wrong, and after which action; empty when nothing did.
    const std::string& Failure() const;
    long ActionsDone() const;
    long ProgramRuns() const;
    Tally Counts() const;

    class Driver;

private:
    std::unique_ptr<Driver> m_driver;
};
