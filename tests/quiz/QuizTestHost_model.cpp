/*
 * Implements QuizTestHost on the headless platform. Queued answers (file choices, cancels and
 * modal responders) go to platform::Headless(), and Start and Stop both Reset it, so no answer or
 * record passes from one test to the next. Keys and file drops enter through the model's own entry
 * points, not through the dialog directly. Texts read back go through ShownText and
 * InReadingOrder, matching the expectations list_files::Ordered builds.
 */
#include "QuizTestHost.h"

#include <gtest/gtest.h>

#include "platform/headless/HeadlessHost.h"
#include "platform/model/DialogManager.h"
#include "platform/model/TopLevelWindows.h"
#include "platform/model/Window.h"
#include "text/ReadingOrder.h"
#include "text/ShownText.h"

namespace quiz_test {

void QuizTestHost::Start()
{
    platform::Headless().Reset();
}

void QuizTestHost::Stop()
{
    platform::Headless().Reset();
}

void QuizTestHost::ChooseFile(const std::string& path)
{
    platform::Headless().QueueFileChoice(path);
}

void QuizTestHost::CancelFile()
{
    platform::Headless().QueueFileCancel();
}

// The model's key entry points: the keys the dialog manager names, and
// the keys that type a character.
void QuizTestHost::PressKey(int virtualKey, Held held)
{
    using platform::Modifiers;
    // The key goes to the focused window, or else to the active window; if neither exists, the
    // ASSERT ends this function and fails the test.
    platform::Window* target = platform::GetFocus() ? platform::GetFocus() : platform::GetActiveWindow();
    ASSERT_TRUE(target) << "some window has the focus";
    const Modifiers modifiers = held == Held::Ctrl  ? Modifiers::Ctrl
                                : held == Held::Alt ? Modifiers::Alt
                                                    : Modifiers::None;
    // Only Tab and Return are sent as named keys; every other code is sent as the character it
    // types.
    static const struct {
        int code;
        platform::Key key;
    } dialogKeys[] = {{VK_TAB, platform::Key::Tab}, {VK_RETURN, platform::Key::Enter}};
    for (const auto& entry : dialogKeys)
        if (entry.code == virtualKey) {
            platform::PressKey(*target, entry.key, modifiers);
            return;
        }
    // A keypad code becomes its digit typed at the keypad: VK_NUMPAD3 gives '3'. Any other code is
    // cast straight to a character, which the header limits to letters and top-row digits.
    if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD9)
        platform::PressCharacter(*target, static_cast<char>('0' + virtualKey - VK_NUMPAD0), modifiers,
                                 platform::KeyPlace::Keypad);
    else
        platform::PressCharacter(*target, static_cast<char>(virtualKey), modifiers);
}

void QuizTestHost::DropFiles(CWnd& window, const std::vector<std::string>& paths)
{
    // Fails the test if the window does not take the drop.
    ASSERT_TRUE(platform::DropFiles(*window.m_hWnd, platform::DroppedPaths{paths})) << "the window accepts files";
}

// A responder that leaves the run going: the run then ends as Escape ends it.
void QuizTestHost::WhileNextDialogRuns(std::function<void()> action)
{
    // The action is moved into the responder, which ignores the window it is given.
    platform::Headless().QueueModalResponder([action = std::move(action)](platform::Window&) { action(); });
}

std::vector<MessageBoxSeen> QuizTestHost::MessageBoxes()
{
    std::vector<MessageBoxSeen> seen;
    // Copies the text, caption and owner of each request, in the order the headless host recorded
    // them.
    for (const platform::MessageBoxRequest& box : platform::Headless().MessageBoxes())
        seen.push_back({box.text, box.caption, box.owner});
    return seen;
}

std::u16string QuizTestHost::Shown(const CWnd& window)
{
    // The model holds a window's bytes; ShownText turns them into characters and InReadingOrder
    // orders them as a desktop would.
    return text::InReadingOrder(text::ShownText(window.m_hWnd->Text()));
}

std::vector<CWnd*> QuizTestHost::TopLevelDialogs()
{
    std::vector<CWnd*> dialogs;
    // Wraps every window the model lists as top-level, oldest first.
    for (platform::Window* window : platform::TopLevelWindows())
        dialogs.push_back(CWnd::FromHandle(window));
    return dialogs;
}

}  // namespace quiz_test
