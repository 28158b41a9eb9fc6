#include "tests/learner/ActionChooser.h"

#include "platform/model/Menu.h"
#include "resources/resource.h"
#include "tests/learner/WindowNames.h"

namespace {

struct Weighted {
    const char* key;
    unsigned weight;
};

// Keys by how often the learner presses them. Enter and Escape often end
// the program, so they come less often than moving around.
const Weighted kKeys[] = {{"tab", 6}, {"shift-tab", 3}, {"left", 2}, {"right", 2}, {"up", 2},
                          {"down", 2}, {"space", 4},    {"enter", 2}, {"escape", 2}, {"f1", 1}};

// Letters that are mnemonics somewhere come more often than the rest.
const char kMnemonics[] = "wgnqfphaco";
const char kOthers[] = "bdeijklmrstuvxyz0123456789";

// What the Open dialog may choose; "@" is the working folder.
const char* const kChoices[] = {"@/drill.txt", "drill.txt", "@/SAT100.TXT", "GRE.TXT",
                                "@/absent.txt", "@/lists",  "@/notes.txt", "cancel"};

const char* const kEdits[] = {"grow",   "grow",   "shrink",  "shrink",  "garbage",
                              "delete", "folder", "restore", "restore", "restore"};

const UINT kMenuCommands[] = {ID_FILE_OPEN_DATABASE,  ID_FILE_CLOSE_DATABASE, ID_FILE_EXIT,
                              ID_SET_WORD_TO_MEANING, ID_SET_MEANING_TO_WORD, ID_HELP_HOW_TO_USE,
                              ID_HELP_ABOUT};

}  // namespace

Action ActionChooser::Choose(const BoxKind* innermost)
{
    if (innermost && *innermost != BoxKind::Dialog && Below(100) < 30)
        return Answer(*innermost);
    Action action;
    while (true) {
        const unsigned roll = Below(100);
        if (roll < 6)
            return Edit();
        if (roll < 12) {
            // The two preloaded lists, as often as the learner likes them.
            platform::Window* main = FindWindow("main");
            if (!main)
                continue;
            const int id = Below(2) == 0 ? IDC_SAT100 : IDC_GRE1265;
            const auto& children = main->Children();
            for (std::size_t i = 0; i < children.size(); ++i)
                if (children[i]->Id() == id)
                    action = Action{ActionKind::Click, "main", static_cast<int>(i), platform::Key::Tab, false, 0, {}, {}};
            action.comment = id == IDC_SAT100 ? "SAT100" : "GRE1265";
            return action;
        }
        if (roll < 26 && Drill(action))
            return action;
        if (roll >= 26 && roll < 40)
            return Key();
        if (roll >= 40 && roll < 47)
            return Character();
        if (roll >= 47 && roll < 54) {
            action.kind = ActionKind::Menu;
            action.number = static_cast<int>(kMenuCommands[Below(std::size(kMenuCommands))]);
            return action;
        }
        if (roll >= 54 && roll < 57 && SystemMenu(action))
            return action;
        if (roll >= 57 && roll < 60 && OnAWindow(action, ActionKind::Activate))
            return action;
        if (roll >= 60 && roll < 62 && OnAWindow(action, ActionKind::CloseBox))
            return action;
        if (roll >= 62 && Click(action))
            return action;
    }
}

bool ActionChooser::Drill(Action& action)
{
    // What a learner mostly does: pick an option, press GO!!, press Next >>.
    platform::Window* main = FindWindow("main");
    if (!main)
        return false;
    const int ids[] = {IDC_OPTION1 + static_cast<int>(Below(5)), IDC_GO, IDC_NEXT};
    const int id = ids[Below(3)];
    const auto& children = main->Children();
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i]->Id() == id && children[i]->IsShown() && children[i]->IsEnabled()) {
            action = Action{ActionKind::Click, "main", static_cast<int>(i), platform::Key::Tab, false, 0, {},
                            children[i]->Text()};
            return true;
        }
    return false;
}

bool ActionChooser::OnAWindow(Action& action, ActionKind kind)
{
    const std::vector<NamedWindow> windows = NamedWindows();
    if (windows.empty())
        return false;
    action = Action{kind, windows[Below(static_cast<unsigned>(windows.size()))].name, 0, platform::Key::Tab, false, 0, {}, {}};
    return true;
}

bool ActionChooser::Click(Action& action)
{
    // Controls that are shown and enabled, in any window: a window that a
    // modal box disables must take none of these clicks.
    std::vector<Action> candidates;
    for (const NamedWindow& named : NamedWindows()) {
        const auto& children = named.window->Children();
        for (std::size_t i = 0; i < children.size(); ++i)
            if (children[i]->IsShown() && children[i]->IsEnabled())
                candidates.push_back(Action{ActionKind::Click, named.name, static_cast<int>(i), platform::Key::Tab,
                                            false, 0, {}, children[i]->Text()});
    }
    if (candidates.empty())
        return false;
    action = candidates[Below(static_cast<unsigned>(candidates.size()))];
    return true;
}

bool ActionChooser::SystemMenu(Action& action)
{
    if (!OnAWindow(action, ActionKind::SysMenu))
        return false;
    platform::Window* window = FindWindow(action.window);
    if (!window->SystemMenu())
        return false;
    std::vector<const platform::MenuItem*> items;
    for (const platform::MenuItem& item : window->SystemMenu()->Items())
        if (!item.separator)
            items.push_back(&item);
    if (items.empty())
        return false;
    const platform::MenuItem& item = *items[Below(static_cast<unsigned>(items.size()))];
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
    return action;
}

Action ActionChooser::Answer(BoxKind box)
{
    Action action;
    action.kind = ActionKind::Answer;
    action.word = box == BoxKind::MessageBox ? "ok" : kChoices[Below(std::size(kChoices))];
    return action;
}
