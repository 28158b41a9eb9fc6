#include "QuizTestHost.h"

#include "platform/headless/HeadlessHost.h"
#include "platform/model/Window.h"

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

std::vector<MessageBoxSeen> QuizTestHost::MessageBoxes()
{
    std::vector<MessageBoxSeen> seen;
    for (const platform::MessageBoxRequest& box : platform::Headless().MessageBoxes())
        seen.push_back({box.text, box.caption, box.owner});
    return seen;
}

std::vector<CWnd*> QuizTestHost::TopLevelDialogs()
{
    std::vector<CWnd*> dialogs;
    for (platform::Window* window : platform::TopLevelWindows())
        dialogs.push_back(CWnd::FromHandle(window));
    return dialogs;
}

}  // namespace quiz_test
