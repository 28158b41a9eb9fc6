#pragma once

// What the learner reads from the program's windows in our window model:
// names for its top-level windows that survive a replay ("main", "about",
// and "info:<n>" for the n-th information window, from 0, in the order the
// windows were made), and what each window shows.

#include <string>
#include <vector>

#include "platform/model/Window.h"
#include "tests/learner/Screen.h"

struct NamedWindow {
    std::string name;
    platform::Window* window = nullptr;
};

// Every live top-level window with its name, in the order they were made.
std::vector<NamedWindow> NamedWindows();
// The window of that name, or none.
platform::Window* FindWindow(const std::string& name);
// Everything the learner can see of one window.
WindowView ViewOf(const NamedWindow& named);
