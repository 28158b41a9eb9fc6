#pragma once

// A run written down so that another window system can play it and compare:
// each action on a line "> <action>", and each screen the learner judged
// as a line "= <after>" followed by the screen's own lines.

#include <string>
#include <vector>

#include "tests/learner/Screen.h"

struct ScreenLog {
    std::vector<std::string> actions;
    // Each judged screen with its "= <after>" line.
    std::vector<std::string> screens;
};

std::string ActionEntry(const std::string& action);
std::string ScreenEntry(const std::string& after, const Screen& screen);
ScreenLog ParseScreenLog(const std::string& text);
