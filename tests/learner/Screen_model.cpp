/*
 * Reads the window model's top-level windows into the shared Screen types. NamedWindows gives each
 * live window a replay-stable name from its template id. FindWindow looks a name up by rebuilding
 * that list. ViewOf copies one window's caption, states, controls, menus and quiz slot into a
 * WindowView.
 */
#include "tests/learner/Screen_model.h"

#include <iterator>

#include "platform/model/Menu.h"
#include "platform/model/TopLevelWindows.h"
#include "quiz/QuizDlg.h"
#include "resources/resource.h"
#include "text/ShownText.h"

namespace {

std::vector<MenuItemView> MenuView(const platform::Menu* menu, const unsigned* commands, std::size_t count)
{
    std::vector<MenuItemView> items;
    // No menu gives an empty list; otherwise there is one item per listed command, with its state
    // and no text.
    if (!menu)
        return items;
    for (std::size_t i = 0; i < count; ++i)
        items.push_back({commands[i], menu->StateOf(commands[i], MF_BYCOMMAND), {}});
    return items;
}

}  // namespace

std::vector<NamedWindow> NamedWindows()
{
    std::vector<NamedWindow> named;
    int infos = 0;
    for (platform::Window* window : platform::TopLevelWindows()) {
        // Destroyed windows are skipped before counting, so info windows are numbered among live
        // ones only: when info:0 closes, the next one becomes info:0.
        if (!platform::IsWindow(window))
            continue;
        const UINT id = static_cast<UINT>(window->Id());
        if (id == IDD_QUIZ)
            named.push_back({"main", window});
        else if (id == IDD_ABOUT_BOX)
            named.push_back({"about", window});
        else if (id == IDD_INFO)
            named.push_back({"info:" + std::to_string(infos++), window});
        else
            named.push_back({"window:" + std::to_string(id), window});
    }
    return named;
}

platform::Window* FindWindow(const std::string& name)
{
    for (const NamedWindow& named : NamedWindows())
        if (named.name == name)
            return named.window;
    return nullptr;
}

WindowView ViewOf(const NamedWindow& named)
{
    const platform::Window& window = *named.window;
    WindowView view;
    view.name = named.name;
    // The window's address serves as both identity and owner, so an owner link matches the
    // identity in the owning window's view.
    view.identity = reinterpret_cast<std::uintptr_t>(named.window);
    view.owner = reinterpret_cast<std::uintptr_t>(window.Owner());
    view.templateId = window.Id();
    // Texts as the learner reads them: the window's bytes, shown.
    view.caption = text::ShownTextUtf8(window.Text());
    view.visible = window.IsVisibleFlag();
    view.enabled = window.IsEnabled();
    view.minimized = window.IsMinimized();
    for (const auto& control : window.Children())
        view.controls.push_back(
            {control->Id(), text::ShownTextUtf8(control->Text()), control->IsVisibleFlag(), control->IsEnabled(),
             static_cast<int>(control->Check())});
    view.menuBar = MenuView(window.MenuBar(), kMenuCommands, std::size(kMenuCommands));
    if (const platform::Menu* system = window.SystemMenu())
        for (const platform::MenuItem& item : system->Items())
            if (!item.separator)
                view.systemMenu.push_back({item.command, item.state, item.text});
    // Only the quiz dialog reports a slot; every other window keeps 0.
    if (auto* dialog = dynamic_cast<CQuizDlg*>(named.window->Wrapper()))
        view.correctSlot = dialog->GetCorrectSlot();
    return view;
}
