#include "tests/learner/Action.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace {

struct KeyName {
    const char* name;
    LearnerKey key;
    bool shift;
};

const KeyName kKeyNames[] = {
    {"tab", LearnerKey::Tab, false},     {"shift-tab", LearnerKey::Tab, true},
    {"left", LearnerKey::Left, false},   {"right", LearnerKey::Right, false},
    {"up", LearnerKey::Up, false},       {"down", LearnerKey::Down, false},
    {"space", LearnerKey::Space, false}, {"enter", LearnerKey::Enter, false},
    {"escape", LearnerKey::Escape, false}, {"f1", LearnerKey::F1, false},
};

struct KindName {
    const char* name;
    ActionKind kind;
};

const KindName kKindNames[] = {
    {"click", ActionKind::Click},   {"activate", ActionKind::Activate}, {"key", ActionKind::Key},
    {"char", ActionKind::Char},     {"alt", ActionKind::AltChar},       {"menu", ActionKind::Menu},
    {"sysmenu", ActionKind::SysMenu}, {"closebox", ActionKind::CloseBox}, {"answer", ActionKind::Answer},
    {"edit", ActionKind::Edit},
};

// The file edits that take a number.
const char* const kNumberedEdits[] = {"grow", "shrink", "garbage", "encoded"};

bool TakesNumber(const std::string& change)
{
    return std::find(std::begin(kNumberedEdits), std::end(kNumberedEdits), change) != std::end(kNumberedEdits);
}

const char* NameOfKind(ActionKind kind)
{
    for (const auto& entry : kKindNames)
        if (entry.kind == kind)
            return entry.name;
    return "?";
}

const char* KeyText(LearnerKey key, bool shift)
{
    for (const auto& entry : kKeyNames)
        if (entry.key == key && entry.shift == shift)
            return entry.name;
    return "?";
}

[[noreturn]] void Reject(const std::string& line)
{
    throw std::invalid_argument("not an action: \"" + line + "\"");
}

}  // namespace

std::string FormatAction(const Action& action)
{
    std::ostringstream out;
    out << NameOfKind(action.kind);
    switch (action.kind) {
    case ActionKind::Click:
    case ActionKind::SysMenu:
        out << ' ' << action.window << ' ' << action.number;
        break;
    case ActionKind::Activate:
    case ActionKind::CloseBox:
        out << ' ' << action.window;
        break;
    case ActionKind::Key:
        out << ' ' << KeyText(action.key, action.shift);
        break;
    case ActionKind::Char:
    case ActionKind::AltChar:
        out << ' ' << action.character;
        break;
    case ActionKind::Menu:
        out << ' ' << action.number;
        break;
    case ActionKind::Answer:
        out << ' ' << action.word;
        break;
    case ActionKind::Edit:
        out << ' ' << action.word;
        if (TakesNumber(action.word))
            out << ' ' << action.number;
        break;
    }
    // The comment stays on its line, short, and printable.
    std::string comment;
    for (const char c : action.comment.substr(0, 24))
        comment += static_cast<unsigned char>(c) < ' ' ? ' ' : c;
    // Read back, a comment loses its spaces at the end.
    comment.erase(comment.find_last_not_of(' ') + 1);
    if (!comment.empty())
        out << "  # " << comment;
    return out.str();
}

std::optional<Action> ParseAction(const std::string& line)
{
    const std::size_t hash = line.find('#');
    const std::string text = line.substr(0, hash);
    std::istringstream in(text);
    std::string kindName;
    if (!(in >> kindName))
        return std::nullopt;
    Action action;
    bool known = false;
    for (const auto& entry : kKindNames)
        if (kindName == entry.name) {
            action.kind = entry.kind;
            known = true;
        }
    if (!known)
        Reject(line);

    bool ok = true;
    switch (action.kind) {
    case ActionKind::Click:
    case ActionKind::SysMenu:
        ok = static_cast<bool>(in >> action.window >> action.number);
        break;
    case ActionKind::Activate:
    case ActionKind::CloseBox:
        ok = static_cast<bool>(in >> action.window);
        break;
    case ActionKind::Key: {
        std::string name;
        ok = false;
        if (in >> name)
            for (const auto& entry : kKeyNames)
                if (name == entry.name) {
                    action.key = entry.key;
                    action.shift = entry.shift;
                    ok = true;
                }
        break;
    }
    case ActionKind::Char:
    case ActionKind::AltChar:
        ok = static_cast<bool>(in >> action.character);
        break;
    case ActionKind::Menu:
        ok = static_cast<bool>(in >> action.number);
        break;
    case ActionKind::Answer:
        // A path may hold blanks: the rest of the line, trimmed.
        in >> std::ws;
        std::getline(in, action.word);
        while (!action.word.empty() && action.word.back() == ' ')
            action.word.pop_back();
        ok = !action.word.empty();
        break;
    case ActionKind::Edit:
        ok = static_cast<bool>(in >> action.word);
        if (ok && TakesNumber(action.word))
            ok = static_cast<bool>(in >> action.number);
        break;
    }
    if (!ok)
        Reject(line);
    if (hash != std::string::npos)
        action.comment = line.substr(line.find_first_not_of(' ', hash + 1) == std::string::npos
                                         ? line.size()
                                         : line.find_first_not_of(' ', hash + 1));
    return action;
}

std::vector<Action> ParseActions(const std::string& text)
{
    std::vector<Action> actions;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        if (std::optional<Action> action = ParseAction(line))
            actions.push_back(std::move(*action));
    return actions;
}
