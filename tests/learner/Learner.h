#pragma once

// The seeded random learner. It is the host of the window model for as long
// as it lives: every modal run, message box and Open dialog of the program
// hands control back to it, so that it can go on acting (on any window)
// while the box is open, until one of its actions answers the box. It runs
// the program through the application object, starts it again whenever an
// action ends it, and after every action asks the inspector whether the
// program is still right.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/model/Host.h"
#include "tests/learner/Action.h"
#include "tests/learner/ActionChooser.h"
#include "tests/learner/Inspector.h"
#include "tests/learner/WatchedFolders.h"

class Learner : public platform::Host {
public:
    explicit Learner(WatchedFolders& folders);
    ~Learner() override;
    Learner(const Learner&) = delete;
    Learner& operator=(const Learner&) = delete;

    // Called before each action is performed, with its number from 0.
    std::function<void(long number, const Action& action)> onAction;
    // Called as each run of the program starts, with its number from 1.
    std::function<void(long run)> onProgramStart;
    // Called between two runs of the program, once the given numbers of
    // actions have been done, right after every file has been put back.
    std::function<void(long actionsDone)> onMark;
    std::vector<long> marks;

    // Chooses and performs `count` actions from the seed.
    void RunRandom(std::uint32_t seed, long count);
    // Performs the actions given, in order.
    void Replay(const std::vector<Action>& actions);

    // What went wrong, and after which action; empty when nothing did.
    const std::string& Failure() const { return m_failure; }
    long ActionsDone() const { return m_done; }
    long ProgramRuns() const { return m_programRuns; }
    Tally Counts() { return m_inspector.Counts(); }

    void WindowCreated(platform::Window& window) override;
    void WindowDestroyed(platform::Window& window) override;
    void WindowChanged(platform::Window&, platform::Change) override {}
    void RunModalLoop(platform::Window& dialog) override;
    void EndModalLoop(platform::Window&) override {}
    void RunMessageLoop() override {}
    int ShowMessageBox(const platform::MessageBoxRequest& request) override;
    std::optional<std::string> ShowFileDialog(platform::Window* owner,
                                              const platform::FileDialogRequest& request) override;
    platform::BaseUnits DialogBaseUnits(const platform::FontSpec&) override { return {}; }
    int SystemMetric(int index) override;
    RECT WorkArea() override { return RECT{0, 0, 1024, 768}; }
    void DrawIcon(platform::Window&, int, int, HICON) override {}
    void Beep() override {}

private:
    struct Box {
        BoxKind kind;
        platform::Window* dialog = nullptr;
        std::string mainAtBox;
        bool answered = false;
        std::string answer;
    };

    // An input as the dialog manager got it: the window it went to, whether
    // that window took input at all, and what the dialog manager said.
    struct Input {
        platform::Window* top = nullptr;
        bool accepts = false;
        bool taken = false;
        int controlId = 0;
        bool focusOnPushButton = false;
        static Input Before(platform::Window* top, platform::Window* control);
    };

    void Run();
    std::optional<Action> NextAction();
    void Perform(const Action& action);
    // Acts until the box is answered, the dialog ends or the actions run out.
    void Nest(Box& box);
    bool BoxDone(const Box& box) const;
    // What the input must have done: a window that takes no input takes
    // none; a clicked radio button is checked; Escape, Exit, the close box
    // and Enter off the push buttons end the program; Escape and the close
    // box end an information window or the About box.
    void CheckInput(const Action& action, const Input& input);
    void Inspect(const std::string& after);
    void Fail(const std::string& what);

    WatchedFolders& m_folders;
    Inspector m_inspector;
    std::optional<ActionChooser> m_chooser;
    const std::vector<Action>* m_script = nullptr;
    long m_count = 0;
    long m_done = 0;
    long m_programRuns = 0;
    std::size_t m_nextMark = 0;
    bool m_programRunning = false;
    std::vector<Box*> m_boxes;
    std::vector<platform::Window*> m_newWindows;
    std::string m_failure;
};
