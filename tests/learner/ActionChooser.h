#pragma once

// Picks the learner's next action at random from what is on screen: a click
// on a control that is shown and enabled, a key, a letter or digit with or
// without Alt, a menu or system-menu command, the close box, an answer to the
// open message box or Open dialog, or an edit of the current database file.
// The same seed and the same screens give the same actions.
//
// A run meant to be played on both window systems and compared leaves out
// what only one of them can do: keys while a message box or the Open dialog
// is open (the real boxes take keys and text, the model's host answers them
// only), anything but an answer in the Open dialog, choosing a folder there
// (the real dialog opens it and stays), keys in a minimized window, and Alt
// with a menu title's letter (Windows opens the menu; the model leaves menus
// to the desktop that shows them).

#include <cstdint>
#include <random>

#include "tests/learner/Action.h"
#include "tests/learner/Inspector.h"

struct ChooserRules {
    bool comparable = false;  // Only what both window systems do alike.
};

class ActionChooser {
public:
    explicit ActionChooser(std::uint32_t seed, ChooserRules rules = {}) : m_random(seed), m_rules(rules) {}

    // innermost: the kind of the innermost modal box, if one is open.
    Action Choose(const Screen& screen, const BoxKind* innermost);

private:
    unsigned Below(unsigned n) { return static_cast<unsigned>(m_random() % n); }
    bool Click(const Screen& screen, Action& action);
    bool Drill(const Screen& screen, Action& action);
    bool OnAWindow(const Screen& screen, Action& action, ActionKind kind);
    bool SystemMenu(const Screen& screen, Action& action);
    Action Key();
    Action Character();
    Action Edit();
    Action Answer(BoxKind box);

    std::mt19937 m_random;
    ChooserRules m_rules;
};
