#pragma once

// Names for the program's top-level windows that survive a replay: "main",
// "about", and "info:<n>" for the n-th information window (from 0) in the
// order the windows were made.

#include <string>
#include <vector>

#include "platform/model/Window.h"

struct NamedWindow {
    std::string name;
    platform::Window* window = nullptr;
};

// Every live top-level window with its name, in the order they were made.
std::vector<NamedWindow> NamedWindows();
// The window of that name, or none.
platform::Window* FindWindow(const std::string& name);
