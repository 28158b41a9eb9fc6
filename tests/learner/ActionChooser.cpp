#include "tests/learner/ActionChooser.h"

#include <string>

#include "platform/framework/Constants.h"
#include "resources/resource.h"

namespace {

struct Weighted {
    const char* key;
    unsigned weight;
};

// Keys by how often the learner presses them. Enter and Escape often end
// the program, so they come less often than moving around.
const Weighted kKeys[] = {{"tab", 6}, {"shift-tab", 3}, {"left", 2}, {"right", 2}, {"up", 2},
                          {"down", 2}, {"space", 4},    {"enter", 2}, {"escape", 2}, {"f1", 1}};

// The mnemonics of the main window's menu titles: &File, &Problem Set, &Help.
const char kMenuTitleLetters[] = "fph";

// Letters that are mnemonics somewhere come more often than the rest.
const char kMnemonics[] = "wgnqfphaco";
const char kOthers[] = "bdeijklmrstuvxyz0123456789";

// What the Open dialog may choose; "@" is the working folder.
const char* const kChoices[] = {"@/drill.txt", "drill.txt", "@/SAT100.TXT", "GRE.TXT",
                                "@/absent.txt", "@/notes.txt", "cancel", "@/lists"};
// Every choice but the folder.
constexpr std::size_t kComparableChoices = std::size(kChoices) - 1;

const char* const kEdits[] = {"grow",   "grow",   "shrink",  "shrink",  "garbage", "encoded",
                              "delete", "folder", "restore", "restore", "restore"};

// Whether the focus is in a minimized window. What keys do there is not the
// same on Windows, on Wine and on our model (a learner cannot see it anyway).
bool FocusMinimized(const Screen& screen)
{
    const WindowView* window = screen.Find(screen.focus.substr(0, screen.focus.find(':')));
    return window && window->minimized;
}

// Moving and sizing a frame starts a drag, which the learner does not do.
bool StartsADrag(unsigned command)
{
    return command == SC_MOVE || command == SC_SIZE;
}

}  // namespace

Action ActionChooser::Choose(const Screen& screen, const BoxKind* innermost)
{
    const bool boxOfTheSystem = innermost && *innermost != BoxKind::Dialog;
    if (boxOfTheSystem && (Below(100) < 30 || (m_rules.comparable && *innermost == BoxKind::FileDialog)))
        return Answer(*innermost);
    Action action;
    while (true) {
        const unsigned roll = Below(100);
        if (roll < 6)
            return Edit();
        if (roll < 12) {
            // The two preloaded lists, as often as the learner likes them.
            const WindowView* main = screen.Find("main");
            if (!main)
                continue;
            const int id = Below(2) == 0 ? IDC_SAT100 : IDC_GRE1265;
            for (std::size_t i = 0; i < main->controls.size(); ++i)
                if (main->controls[i].id == id)
                    action = Action{ActionKind::Click, "main", static_cast<int>(i), LearnerKey::Tab, false, 0, {}, {}};
            action.comment = id == IDC_SAT100 ? "SAT100" : "GRE1265";
            return action;
        }
        if (roll < 26 && Drill(screen, action))
            return action;
        const bool keys = !(m_rules.comparable && (boxOfTheSystem || FocusMinimized(screen)));
        if (roll >= 26 && roll < 40 && keys)
            return Key();
        if (roll >= 40 && roll < 47 && keys) {
            action = Character();
            // Alt with a menu title's letter opens that menu on Windows; our
            // model leaves menus to the desktop that shows them.
            const bool opensMenu = action.kind == ActionKind::AltChar &&
                                   std::string(kMenuTitleLetters).find(action.character) != std::string::npos;
            if (!(m_rules.comparable && opensMenu))
                return action;
        }
        if (roll >= 47 && roll < 54) {
            action.kind = ActionKind::Menu;
            action.number = static_cast<int>(kMenuCommands[Below(std::size(kMenuCommands))]);
            return action;
        }
        if (roll >= 54 && roll < 57 && SystemMenu(screen, action))
            return action;
        if (roll >= 57 && roll < 60 && OnAWindow(screen, action, ActionKind::Activate))
            return action;
        if (roll >= 60 && roll < 62 && OnAWindow(screen, action, ActionKind::CloseBox))
            return action;
        if (roll >= 62 && Click(screen, action))
            return action;
    }
}

bool ActionChooser::Drill(const Screen& screen, Action& action)
{
    // What a learner mostly does: pick an option, press GO!!, press Next >>.
    const WindowView* main = screen.Find("main");
    if (!main || !main->visible || main->minimized)
        return false;
    const int ids[] = {IDC_OPTION1 + static_cast<int>(Below(OptionCount)), IDC_GO, IDC_NEXT};
    const int id = ids[Below(3)];
    for (std::size_t i = 0; i < main->controls.size(); ++i) {
        const ControlView& control = main->controls[i];
        if (control.id == id && control.visible && control.enabled) {
            action = Action{ActionKind::Click, "main", static_cast<int>(i), LearnerKey::Tab, false, 0, {}, control.text};
            return true;
        }
    }
    return false;
}

bool ActionChooser::OnAWindow(const Screen& screen, Action& action, ActionKind kind)
{
    if (screen.windows.empty())
        return false;
    action = Action{kind, screen.windows[Below(static_cast<unsigned>(screen.windows.size()))].name, 0,
                    LearnerKey::Tab, false, 0, {}, {}};
    return true;
}

bool ActionChooser::Click(const Screen& screen, Action& action)
{
    // Controls that are shown and enabled, in any window shown and not
    // minimized: a window that a modal box disables must take none of these
    // clicks.
    std::vector<Action> candidates;
    for (const WindowView& window : screen.windows) {
        if (!window.visible || window.minimized)
            continue;
        for (std::size_t i = 0; i < window.controls.size(); ++i)
            if (window.controls[i].visible && window.controls[i].enabled)
                candidates.push_back(Action{ActionKind::Click, window.name, static_cast<int>(i), LearnerKey::Tab,
                                            false, 0, {}, window.controls[i].text});
    }
    if (candidates.empty())
        return false;
    action = candidates[Below(static_cast<unsigned>(candidates.size()))];
    return true;
}

bool ActionChooser::SystemMenu(const Screen& screen, Action& action)
{
    if (!OnAWindow(screen, action, ActionKind::SysMenu))
        return false;
    std::vector<const MenuItemView*> items;
    for (const MenuItemView& item : screen.Find(action.window)->systemMenu)
        if (!StartsADrag(item.command))
            items.push_back(&item);
    if (items.empty())
        return false;
    const MenuItemView& item = *items[Below(static_cast<unsigned>(items.size()))];
    action.number = static_cast<int>(item.command);
    action.comment = item.text;
    return true;
}

Action ActionChooser::Key()
{
    unsigned total = 0;
    for (const Weighted& key : kKeys)
        total += key.weight;
    unsigned roll = Below(total);
    for (const Weighted& key : kKeys) {
        if (roll < key.weight)
            return *ParseAction(std::string("key ") + key.key);
        roll -= key.weight;
    }
    return *ParseAction("key tab");
}

Action ActionChooser::Character()
{
    Action action;
    action.kind = Below(2) == 0 ? ActionKind::AltChar : ActionKind::Char;
    action.character = Below(2) == 0 ? kMnemonics[Below(sizeof kMnemonics - 1)] : kOthers[Below(sizeof kOthers - 1)];
    return action;
}

Action ActionChooser::Edit()
{
    Action action;
    action.kind = ActionKind::Edit;
    action.word = kEdits[Below(std::size(kEdits))];
    if (action.word == "grow")
        action.number = 1 + static_cast<int>(Below(60));
    else if (action.word == "shrink")
        action.number = static_cast<int>(Below(10));
    else if (action.word == "garbage")
        action.number = static_cast<int>(Below(1000000));
    else if (action.word == "encoded")
        action.number = static_cast<int>(Below(1000));
    return action;
}

Action ActionChooser::Answer(BoxKind box)
{
    Action action;
    action.kind = ActionKind::Answer;
    const std::size_t choices = m_rules.comparable ? kComparableChoices : std::size(kChoices);
    action.word = box == BoxKind::MessageBox ? "ok" : kChoices[Below(static_cast<unsigned>(choices))];
    return action;
}
