/*
 * Turns a captured screen into plain data the judge can query, and into text that can be compared
 * line by line across window systems. WindowView's lookups search its controls by id or its menu
 * bar by command, and answer a neutral value when nothing matches. Screen::Find does the same by
 * window name. Describe writes one line per window, with its texts escaped so each stays on one
 * line, then a final focus line.
 */
#include "tests/learner/Screen.h"

#include "platform/framework/Constants.h"

// Both window systems list the menu bar by these commands in this order, so their menu entries in
// Describe line up item for item.
const unsigned kMenuCommands[7] = {ID_FILE_OPEN_DATABASE,  ID_FILE_CLOSE_DATABASE, ID_FILE_EXIT,
                                   ID_SET_WORD_TO_MEANING, ID_SET_MEANING_TO_WORD, ID_HELP_HOW_TO_USE,
                                   ID_HELP_ABOUT};

// A linear search in child order: with duplicate ids the first control wins, and a missing id
// gives nullptr.
const ControlView* WindowView::Control(int id) const
{
    for (const ControlView& control : controls)
        if (control.id == id)
            return &control;
    return nullptr;
}

std::string WindowView::Text(int id) const
{
    const ControlView* control = Control(id);
    // A missing control reads as "<no control 7>" for id 7, so a comparison never mistakes it for
    // an empty text.
    return control ? control->text : "<no control " + std::to_string(id) + ">";
}

bool WindowView::Enabled(int id) const
{
    const ControlView* control = Control(id);
    return control && control->enabled;
}

bool WindowView::Checked(int id) const
{
    const ControlView* control = Control(id);
    // Only BST_CHECKED counts, so an indeterminate box reads as unchecked.
    return control && control->check == BST_CHECKED;
}

bool WindowView::Visible(int id) const
{
    const ControlView* control = Control(id);
    return control && control->visible;
}

unsigned WindowView::MenuState(unsigned command) const
{
    for (const MenuItemView& item : menuBar)
        if (item.command == command)
            return item.state;
    // An absent command reads as 0, the same as an enabled, unchecked item.
    return 0;
}

const WindowView* Screen::Find(const std::string& name) const
{
    for (const WindowView& window : windows)
        if (window.name == name)
            return &window;
    return nullptr;
}

namespace {

// Texts on one line: line breaks and other control bytes as \xNN.
std::string Escaped(const std::string& text)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Backslash and '|' are escaped too, since a backslash starts an escape and ' | '
        // separates fields: a|b becomes a\x7Cb and a line break becomes \x0A, while bytes from
        // 0x80 up pass unchanged.
        if (byte < ' ' || c == '\\' || c == '|') {
            escaped += "\\x";
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 15];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

}  // namespace

std::string Describe(const WindowView& window)
{
    std::string line = window.name + " \"" + Escaped(window.caption) + "\"" + (window.visible ? " shown" : " hidden") +
                       (window.enabled ? " enabled" : " disabled") + (window.minimized ? " minimized" : "");
    // Controls mention only what differs from shown, enabled and unchecked, so a plain control
    // reads like | 1001 "OK".
    for (const ControlView& control : window.controls)
        line += " | " + std::to_string(control.id) + " \"" + Escaped(control.text) + "\"" +
                (control.visible ? "" : " hidden") + (control.enabled ? "" : " disabled") +
                (control.check == BST_CHECKED ? " checked" : "");
    for (const MenuItemView& item : window.menuBar)
        line += " | menu " + std::to_string(item.command) + ((item.state & (MF_GRAYED | MF_DISABLED)) ? " grayed" : "") +
                ((item.state & MF_CHECKED) ? " checked" : "");
    return line;
}

std::string Describe(const Screen& screen)
{
    std::string text;
    for (const WindowView& window : screen.windows) {
        // Each window's line is followed by the name of the window whose identity equals its
        // owner; an owner of 0 matches no window and adds nothing.
        text += Describe(window);
        // Which window brings this one along, keeps it above itself and
        // takes the activation back when it goes.
        for (const WindowView& other : screen.windows)
            if (window.owner && other.identity == window.owner)
                text += " | owner " + other.name;
        text += "\n";
    }
    // Where in a minimized window the focus is, nobody can see; the window
    // systems do not agree on it either.
    const std::string window = screen.focus.substr(0, screen.focus.find(':'));
    const WindowView* holder = screen.Find(window);
    // For focus "main:3" with main minimized the line reads "focus main"; otherwise the full
    // focus, which may be empty, is written.
    return text + "focus " + (holder && holder->minimized ? window : screen.focus) + "\n";
}
