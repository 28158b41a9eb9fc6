#pragma once

// What the learner can see of the program at one moment: its top-level
// windows with their controls, the menu bar and the focus. Each window
// system has its own way to take it (Screen_model.cpp, Screen_win32.cpp);
// the judge reads only this, so it judges both alike, and a run on one
// system can be compared with the same run on the other, screen by screen.

#include <cstdint>
#include <string>
#include <vector>

#include "resources/resource.h"

struct ControlView {
    int id = 0;
    std::string text;
    bool visible = false;  // Its own WS_VISIBLE.
    bool enabled = false;
    int check = 0;         // BST_ of a button; 0 for other controls.
};

struct MenuItemView {
    unsigned command = 0;
    unsigned state = 0;    // MF_GRAYED, MF_DISABLED, MF_CHECKED as GetMenuState gives them.
    std::string text;
};

struct WindowView {
    // "main", "about", "info:<n>" (the n-th information window alive, from
    // 0, in the order they were made) or "window:<template id>".
    std::string name;
    // Stays the same for as long as the window lives.
    std::uintptr_t identity = 0;
    std::uintptr_t owner = 0;
    int templateId = 0;
    std::string caption;
    bool visible = false;
    bool enabled = false;
    bool minimized = false;
    std::vector<ControlView> controls;  // In the order of the window's children.
    std::vector<MenuItemView> menuBar;  // The program's commands, for the main window.
    std::vector<MenuItemView> systemMenu;
    int correctSlot = 0;                // The quiz window's own word for it.

    const ControlView* Control(int id) const;
    std::string Text(int id) const;
    bool Enabled(int id) const;
    bool Checked(int id) const;
    bool Visible(int id) const;
    unsigned MenuState(unsigned command) const;
};

struct Screen {
    std::vector<WindowView> windows;  // Oldest first.
    // Where the focus is: "<window>:<control position>", "<window>", "box"
    // (a message box or the Open dialog holds it), "gone" (a window that no
    // longer exists) or "" (none of the program's windows).
    std::string focus;

    const WindowView* Find(const std::string& name) const;
};

// The commands of the main window's menu bar, in menu order.
extern const unsigned kMenuCommands[7];

// Everything the learner can see of one window, as one line.
std::string Describe(const WindowView& window);
// The whole screen, a line a window (with its owner's name) and one for
// the focus (only the window when it is minimized).
std::string Describe(const Screen& screen);
