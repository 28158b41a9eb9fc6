#pragma once

// Runs written down so that another window system can play them and
// compare: each run begins with a line "@ <name>", then each action is a
// line "> <action>", and each screen the learner judged is a line
// "= <after>" followed by the screen's own lines.

#include <string>
#include <vector>

#include "tests/learner/Screen.h"

struct ScreenLog {
    std::string name;
    std::vector<std::string> actions;
    // Each judged screen with its "= <after>" line.
    std::vector<std::string> screens;
};

std::string RunEntry(const std::string& name);
std::string ActionEntry(const std::string& action);
std::string ScreenEntry(const std::string& after, const Screen& screen);
std::vector<ScreenLog> ParseScreenLogs(const std::string& text);
