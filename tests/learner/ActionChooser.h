#pragma once

// Picks the learner's next action at random from what is on screen: a click
// on a control that is shown and enabled, a key, a letter or digit with or
// without Alt, a menu or system-menu command, the close box, an answer to the
// open message box or Open dialog, or an edit of the current database file.
// The same seed and the same screens give the same actions.

#include <cstdint>
#include <random>

#include "tests/learner/Action.h"
#include "tests/learner/Inspector.h"

class ActionChooser {
public:
    explicit ActionChooser(std::uint32_t seed) : m_random(seed) {}

    // innermost: the kind of the innermost modal box, if one is open.
    Action Choose(const BoxKind* innermost);

private:
    unsigned Below(unsigned n) { return static_cast<unsigned>(m_random() % n); }
    bool Click(Action& action);
    bool Drill(Action& action);
    bool OnAWindow(Action& action, ActionKind kind);
    bool SystemMenu(Action& action);
    Action Key();
    Action Character();
    Action Edit();
    Action Answer(BoxKind box);

    std::mt19937 m_random;
};
