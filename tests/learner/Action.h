#pragma once

// One thing the learner does, and its text form: one action a line, so that
// a run can be written down, shortened and replayed. Text after '#' is a
// comment; blank lines are skipped.
//
//   click <window> <control>        a click on the control at that position
//                                   of the window's children (from 0)
//   activate <window>               a click on the window's frame
//   key <name>                      a key in the active window: tab,
//                                   shift-tab, left, right, up, down, space,
//                                   enter, escape, f1
//   char <c>  /  alt <c>            a bare letter or digit, or Alt with it
//   menu <command>                  a menu-bar command of the main window
//   sysmenu <window> <command>      a system-menu command
//   closebox <window>               the caption's close box
//   answer ok | cancel | <path>     answers the open message box or Open
//                                   dialog (ok: the message box's button;
//                                   a path: the file chosen)
//   edit <change> [<number>]        changes the current database file:
//                                   grow <pairs>, shrink <pairs>,
//                                   garbage <seed>, encoded <kind> (a list
//                                   in another script or encoding: see
//                                   EncodedLists.h), delete, folder,
//                                   restore, or restore-all (every file as
//                                   it began)
//
// <window> is "main", "about" or "info:<n>", the n-th information window
// (from 0) in the order the windows were made.

#include <optional>
#include <string>
#include <vector>

// The keys the learner presses, named alike for every window system.
enum class LearnerKey { Tab, Enter, Escape, Space, Left, Right, Up, Down, F1 };

enum class ActionKind { Click, Activate, Key, Char, AltChar, Menu, SysMenu, CloseBox, Answer, Edit };

struct Action {
    ActionKind kind = ActionKind::Key;
    std::string window;     // Click, Activate, SysMenu, CloseBox.
    int number = 0;         // The control's position, a command, an edit's number.
    LearnerKey key = LearnerKey::Tab;
    bool shift = false;     // Key: Shift held.
    char character = 0;     // Char, AltChar.
    std::string word;       // Answer: ok, cancel or the path; Edit: the change.
    std::string comment;    // Written after '#', for the reader only.
};

// The action as one line of text, without a line break.
std::string FormatAction(const Action& action);
// The action a line holds; none for a blank or comment line. A line that is
// neither an action nor blank throws std::invalid_argument.
std::optional<Action> ParseAction(const std::string& line);
// Every action of a text, one a line.
std::vector<Action> ParseActions(const std::string& text);
