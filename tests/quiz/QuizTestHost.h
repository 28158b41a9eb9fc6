#pragma once

// What the quiz-window tests need of the framework version under test beyond
// the framework's own calls: answering the desktop's Open dialog and message
// boxes, and listing the program's top-level windows. One implementation
// per version: QuizTestHost_model.cpp (the headless host) and
// QuizTestHost_win32.cpp (real windows under Win32).

#include <functional>
#include <string>
#include <vector>

#include "platform/framework/Framework.h"

namespace quiz_test {

// A message box the program showed; the test host answered it with OK.
struct MessageBoxSeen {
    std::string text;
    std::string caption;
    HWND owner = nullptr;
};

// What is held down with a key.
enum class Held { Nothing, Ctrl, Alt };

class QuizTestHost {
public:
    // Forgets every queued answer and every record; starts answering.
    static void Start();
    static void Stop();

    // The next Open dialog chooses this path, or is cancelled.
    static void ChooseFile(const std::string& path);
    static void CancelFile();

    // A key pressed and let go where the focus is, through the version's own
    // input path. The key is a virtual-key code: a letter or a digit of the
    // top row as its upper-case character, VK_NUMPAD0 to VK_NUMPAD9, VK_TAB,
    // VK_RETURN.
    static void PressKey(int virtualKey, Held held = Held::Nothing);

    // Files dropped from the desktop on the window, through the version's own
    // input path; returns once the window has handled the drop.
    static void DropFiles(CWnd& window, const std::vector<std::string>& paths);
    // The next modal dialog of the program (the About box) does this while
    // it runs, then is answered.
    static void WhileNextDialogRuns(std::function<void()> action);

    static std::vector<MessageBoxSeen> MessageBoxes();
    // The characters a window shows: on Win32 what GetWindowTextW reads; on
    // the model its bytes as a desktop host shows them.
    static std::u16string Shown(const CWnd& window);
    // The program's top-level dialogs that exist now, oldest first.
    static std::vector<CWnd*> TopLevelDialogs();
};

}  // namespace quiz_test
