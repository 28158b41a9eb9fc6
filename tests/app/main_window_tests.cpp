// The main window as a whole and the application: command routing, the ways
// the dialog ends, the system menu and the About box, the minimised icon,
// F1, and one whole session through the application object.

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "app/QuizApp.h"
#include "database/Database.h"
#include "database/RandomClock.h"
#include "platform/model/DialogManager.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/model/Menu.h"
#include "platform/model/TopLevelWindows.h"
#include "platform/model/Window.h"
#include "quiz/QuizDlg.h"
#include "resources/resource.h"
#include "tests/support/TemporaryCurrentFolder.h"

namespace {

using platform::Window;

// The time source installed in SetUp; a constant reading makes every test start from the same
// clock value instead of the wall clock.
std::time_t FixedClock() { return 5000; }

// Writes a database the way the program reads one: a title line, 18 introduction lines, then each
// pair as a word line and a meaning line, all ended by CR LF. With pairs = 30 that gives 1 + 18 +
// 60 = 79 lines.
void WriteDatabase(const std::filesystem::path& path, const std::string& title, int pairs)
{
    std::ofstream out(path, std::ios::binary);
    out << title << "\r\n";
    // n runs from 1 to 18, so with the title there are 19 lines before the first word.
    for (int n = 1; n < 19; ++n)
        out << "intro " << n << "\r\n";
    // Pair k is the word "wk" followed by the meaning "mk", so every meaning starts with "m". The
    // whole-session test relies on this when it checks a meaning-to-word question.
    for (int k = 0; k < pairs; ++k)
        out << "w" << k << "\r\nm" << k << "\r\n";
}

// Names only, one level deep; the whole-session test compares this set before and after to show
// that nothing was created or renamed in the folder.
std::set<std::string> Listing(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

class MainWindowTest : public ::testing::Test {
protected:
    // The titles written here are what the caption shows after the SAT100 and GRE1265 buttons, as
    // the routing test expects.
    void SetUp() override
    {
        WriteDatabase(folder / "SAT100.TXT", "SAT words", 30);
        WriteDatabase(folder / "GRE.TXT", "GRE words", 40);
        // No database chosen by an earlier test carries over into this one.
        DatabasePath.clear();
        SetRandomClock(&FixedClock);
        // Clears what the headless host recorded, so counts such as MessageBoxes().size() and
        // ModalRuns() start from nothing.
        host().Reset();
        theApp.SetModulePath("/usr/local/bin/wloom");
    }
    // Tears down in the reverse direction of SetUp: windows first, then the pointers and hooks
    // that referred to them.
    void TearDown() override
    {
        // Destroying a window also destroys and frees the windows it owns,
        // so take whatever top-level window is left, one at a time.
        while (!platform::TopLevelWindows().empty())
            platform::DestroyWindow(*platform::TopLevelWindows().front());
        // dlg is destroyed by the loop above, so the application must not keep pointing at it.
        theApp.m_pMainWnd = nullptr;
        SetRandomClock(nullptr);
        host().Reset();
    }

    // The main window, modeless, as the application's main window.
    void CreateMain()
    {
        // A failed ASSERT here returns from CreateMain only; the calling test carries on with
        // whatever window state exists.
        ASSERT_TRUE(dlg.Create(IDD_QUIZ));
        // Registering dlg as the main window is what the command and help routes look up; the
        // modal tests set it the same way before DoModal.
        theApp.m_pMainWnd = &dlg;
    }
    // The id must name an existing child, because the returned pointer is dereferenced without a
    // check.
    Window& Item(CWnd& dialog, int id) { return *dialog.m_hWnd->ChildById(id); }
    Window& Item(Window& dialog, int id) { return *dialog.ChildById(id); }
    // Collects the top-level windows made from one template, in the order TopLevelWindows lists
    // them; it is used to find information windows and the About box.
    std::vector<Window*> Windows(UINT templateId)
    {
        std::vector<Window*> found;
        for (Window* w : platform::TopLevelWindows())
            if (w->Id() == static_cast<int>(templateId))
                found.push_back(w);
        return found;
    }
    platform::HeadlessHost& host() { return platform::Headless(); }

    TemporaryCurrentFolder workFolder{"wordloom-app"};
    // Bound to workFolder's path, so workFolder has to be declared first and be constructed before
    // this reference.
    const std::filesystem::path& folder = workFolder.Path();
    // Created modeless by CreateMain; destroyed with the rest of the top-level windows in
    // TearDown.
    CQuizDlg dlg;
};

TEST_F(MainWindowTest, EveryMenuCommandAndButtonReachesItsHandler)
{
    CreateMain();
    Window& main = *dlg.m_hWnd;
    // Each helper builds a deferred action, so a Route can hold its act without running it while
    // the table is built.
    auto menu = [&](UINT id) { return [&main, id] { EXPECT_TRUE(platform::ChooseMenuItem(main, id)); }; };
    auto click = [&](int id) { return [this, id] { EXPECT_TRUE(platform::Click(Item(dlg, id))); }; };
    auto caption = [&] { return dlg.GetWindowText().str(); };
    auto question = [&] { return dlg.GetDlgItemText(IDC_QUESTION).str(); };
    std::string before;

    // prepare records state before act runs, and reached judges the result afterwards. Next, for
    // example, stores the question so a change can be detected.
    struct Route {
        const char* name;
        std::function<void()> prepare;
        std::function<void()> act;
        std::function<bool()> reached;
    };
    // Answers the file dialog that Open Database shows, so the first route opens GRE.TXT.
    host().QueueFileChoice((folder / "GRE.TXT").string());
    // The routes run in order, and each one builds on the last. Close follows Open, Next has the
    // GRE database from GRE1265, and GO finds no option selected, which gives exactly one message
    // box. About expects its run to be the only modal run, since the main window here is modeless.
    const Route routes[] = {
        {"Open Database", [] {}, menu(ID_FILE_OPEN_DATABASE), [&] { return caption() == "Wordloom 1.0 - [GRE words]"; }},
        {"Close Database", [] {}, menu(ID_FILE_CLOSE_DATABASE), [&] { return caption() == "Wordloom 1.0"; }},
        {"SAT100", [] {}, click(IDC_SAT100), [&] { return caption() == "Wordloom 1.0 - [SAT words]"; }},
        {"GRE1265", [] {}, click(IDC_GRE1265), [&] { return caption() == "Wordloom 1.0 - [GRE words]"; }},
        {"Next", [&] { before = question(); }, click(IDC_NEXT), [&] { return question() != before; }},
        {"GO", [] {}, click(IDC_GO), [&] { return host().MessageBoxes().size() == 1; }},
        {"Meaning to Word (menu)", [] {}, menu(ID_SET_MEANING_TO_WORD),
         [&] { return dlg.IsDlgButtonChecked(IDC_MEANING_TO_WORD) == BST_CHECKED; }},
        {"Word to Meaning (menu)", [] {}, menu(ID_SET_WORD_TO_MEANING),
         [&] { return dlg.IsDlgButtonChecked(IDC_WORD_TO_MEANING) == BST_CHECKED; }},
        {"Meaning to Word (button)", [] {}, click(IDC_MEANING_TO_WORD),
         [&] { return dlg.GetMenu()->GetMenuState(ID_SET_MEANING_TO_WORD, MF_BYCOMMAND) & MF_CHECKED; }},
        {"Word to Meaning (button)", [] {}, click(IDC_WORD_TO_MEANING),
         [&] { return dlg.GetMenu()->GetMenuState(ID_SET_WORD_TO_MEANING, MF_BYCOMMAND) & MF_CHECKED; }},
        {"How to use this?", [] {}, menu(ID_HELP_HOW_TO_USE),
         [&] { return Windows(IDD_INFO).back()->Text() == "How do I use this program?"; }},
        {"About Wordloom", [] {}, menu(ID_HELP_ABOUT),
         [&] { return host().ModalRuns() == std::vector<int>{static_cast<int>(IDD_ABOUT_BOX)}; }},
    };
    for (const Route& route : routes) {
        // Labels any failure inside this iteration with the route's name.
        SCOPED_TRACE(route.name);
        route.prepare();
        route.act();
        EXPECT_TRUE(route.reached());
    }
    // The clicked direction button stays pressed, the other raised.
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_WORD_TO_MEANING), BST_CHECKED);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_MEANING_TO_WORD), BST_UNCHECKED);
}

TEST_F(MainWindowTest, EveryWayOfEndingTheDialogEndsItWithItsCode)
{
    struct Ending {
        const char* name;
        std::function<void(Window&)> act;
        INT_PTR code;
    };
    // Exit ends with 0 while the other closings give IDCANCEL. Enter gives IDOK only after a
    // database is opened and an option is selected.
    const Ending endings[] = {
        {"Exit", [](Window& w) { platform::ChooseMenuItem(w, ID_FILE_EXIT); }, 0},
        {"Quit", [](Window& w) { platform::Click(*w.ChildById(IDCANCEL)); }, IDCANCEL},
        {"Escape", [](Window& w) { platform::PressKey(w, platform::Key::Escape); }, IDCANCEL},
        {"close box", [](Window& w) { platform::PressCloseBox(w); }, IDCANCEL},
        {"Close in the system menu",
         [](Window& w) { platform::ChooseMenuItem(w, SC_CLOSE, platform::WhichMenu::System); }, IDCANCEL},
        {"Enter on an option",
         [](Window& w) {
             platform::Click(*w.ChildById(IDC_SAT100));
             platform::Click(*w.ChildById(IDC_OPTION2));
             platform::PressKey(w, platform::Key::Enter);
         },
         IDOK},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        bool endedByAction = false;
        // Runs inside DoModal on the dialog's window. Checking Run().ended right after the action
        // shows that the action itself ended the dialog, not the responder returning.
        host().QueueModalResponder([&](Window& w) {
            ending.act(w);
            endedByAction = w.Run().ended;
        });
        // A fresh dialog for each ending, so no state from an earlier ending leaks into the next.
        CQuizDlg modal;
        theApp.m_pMainWnd = &modal;
        EXPECT_EQ(modal.DoModal(), ending.code);
        EXPECT_TRUE(endedByAction);
        // The Enter ending clicks SAT100 first, which opens an information window; that window
        // must be gone once the dialog ends.
        EXPECT_TRUE(platform::TopLevelWindows().empty()) << "its information windows go with it";
        // Ending the dialog clears the application's main-window pointer that was set just above.
        EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    }
}

TEST_F(MainWindowTest, EnterOnAPushButtonPressesItAndNoButtonIsTheDefault)
{
    bool stillRunning = false;
    host().QueueModalResponder([&](Window& w) {
        // Focus starts on Quit, and no control is a default push button, so Enter acts on
        // whichever button has the focus.
        EXPECT_EQ(platform::GetFocus(), w.ChildById(IDCANCEL));
        for (const auto& control : w.Children())
            EXPECT_FALSE(control->IsDefaultPushButton());
        platform::Click(*w.ChildById(IDC_SAT100));
        // Clicking SAT100 moves the focus to the new information window; it is put back on Quit
        // before tabbing.
        EXPECT_EQ(platform::GetFocus()->TopLevel().Id(), static_cast<int>(IDD_INFO))
            << "the new information window takes the focus";
        platform::SetFocus(w.ChildById(IDCANCEL));
        // From Quit, Tab reaches the checked direction button (Word to Meaning), then the answer
        // box, then GO.
        const int tabOrder[] = {IDC_WORD_TO_MEANING, IDC_ANSWER, IDC_GO};
        for (int id : tabOrder) {
            platform::PressKey(w, platform::Key::Tab);
            EXPECT_EQ(platform::GetFocus(), w.ChildById(id)) << "Quit, the checked direction, the answer box, GO!!";
        }
        // With the focus on GO, Enter presses GO with no option selected, which shows "Sorry!" and
        // leaves the dialog running. DoModal then returns IDCANCEL after the responder returns.
        platform::PressKey(w, platform::Key::Enter);
        stillRunning = !w.Run().ended;
    });
    CQuizDlg modal;
    theApp.m_pMainWnd = &modal;
    EXPECT_EQ(modal.DoModal(), IDCANCEL);
    EXPECT_TRUE(stillRunning);
    ASSERT_EQ(host().MessageBoxes().size(), 1u) << "Enter pressed GO!! with nothing selected";
    EXPECT_EQ(host().MessageBoxes()[0].caption, "Sorry!");
}

TEST_F(MainWindowTest, TheSystemMenuEndsWithTheAboutItem)
{
    CreateMain();
    CMenu* sys = dlg.GetSystemMenu(FALSE);
    const int count = sys->GetMenuItemCount();
    ASSERT_GE(count, 2);
    // The second-to-last entry is a separator and the last is the About item, so with count = 9
    // these are positions 7 and 8.
    EXPECT_EQ(sys->GetMenuState(static_cast<UINT>(count - 2), MF_BYPOSITION), MF_SEPARATOR);
    EXPECT_EQ(sys->GetMenuItemID(count - 1), IDM_ABOUT_ITEM);
    EXPECT_EQ(sys->GetMenuString(static_cast<UINT>(count - 1), MF_BYPOSITION), "&About WLOOM...");

    // The system's own items still work.
    EXPECT_TRUE(platform::ChooseMenuItem(*dlg.m_hWnd, SC_MOVE, platform::WhichMenu::System));
    EXPECT_TRUE(platform::ChooseMenuItem(*dlg.m_hWnd, SC_MINIMIZE, platform::WhichMenu::System));
    EXPECT_TRUE(dlg.IsIconic());
    EXPECT_TRUE(platform::ChooseMenuItem(*dlg.m_hWnd, SC_RESTORE, platform::WhichMenu::System));
    EXPECT_FALSE(dlg.IsIconic());
    EXPECT_TRUE(platform::ChooseMenuItem(*dlg.m_hWnd, SC_CLOSE, platform::WhichMenu::System));
    // For this modeless main window, Close from the system menu leaves it hidden, and no modal
    // loop was started.
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_TRUE(host().ModalRuns().empty());
}

TEST_F(MainWindowTest, TheAboutBoxRunsFromBothPlacesWithOnlyTheMainWindowDisabled)
{
    CreateMain();
    using Close = std::function<void(Window&)>;
    const std::pair<const char*, Close> closings[] = {
        {"OK", [](Window& box) { platform::Click(*box.ChildById(IDOK)); }},
        {"Enter", [](Window& box) { platform::PressKey(box, platform::Key::Enter); }},
        {"Escape", [](Window& box) { platform::PressKey(box, platform::Key::Escape); }},
        {"close box", [](Window& box) { platform::PressCloseBox(box); }},
    };
    const std::pair<const char*, std::function<void()>> openers[] = {
        {"Help menu", [&] { platform::ChooseMenuItem(*dlg.m_hWnd, ID_HELP_ABOUT); }},
        {"system menu", [&] { platform::ChooseMenuItem(*dlg.m_hWnd, IDM_ABOUT_ITEM, platform::WhichMenu::System); }},
    };
    // Both openers are run against all four closings, first with no database and then with SAT100
    // open. That gives 2 × 2 × 4 = 16 About runs, as counted at the end.
    for (const bool withDatabase : {false, true}) {
        if (withDatabase)
            platform::Click(Item(dlg, IDC_SAT100));
        for (const auto& [opener, open] : openers) {
            for (const auto& [closing, close] : closings) {
                SCOPED_TRACE(std::string(opener) + ", " + closing + (withDatabase ? ", open" : ", closed"));
                const std::string question = dlg.GetDlgItemText(IDC_QUESTION).str();
                bool checked = false;
                // While the box runs, only the main window is disabled: information windows opened
                // by SAT100 still take input. In the pass without a database the list of
                // information windows is empty.
                host().QueueModalResponder([&](Window& box) {
                    EXPECT_EQ(box.Text(), "About Wordloom");
                    EXPECT_EQ(box.Owner(), dlg.m_hWnd);
                    EXPECT_EQ(platform::GetFocus(), box.ChildById(IDOK));
                    EXPECT_FALSE(dlg.IsWindowEnabled());
                    for (Window* info : Windows(IDD_INFO))
                        EXPECT_TRUE(platform::AcceptsInput(*info->ChildById(IDOK)));
                    close(box);
                    checked = box.Run().ended;
                });
                open();
                EXPECT_TRUE(checked);
                EXPECT_TRUE(dlg.IsWindowEnabled());
                // Opening and closing the box must leave the current question as it was.
                EXPECT_EQ(dlg.GetDlgItemText(IDC_QUESTION), question.c_str()) << "the quiz goes on unchanged";
                EXPECT_TRUE(Windows(IDD_ABOUT_BOX).empty());
            }
        }
    }
    EXPECT_EQ(host().ModalRuns().size(), 16u);
}

TEST_F(MainWindowTest, MinimisedTheWindowPaintsItsIconInTheMiddle)
{
    CreateMain();
    dlg.SendMessage(WM_PAINT);
    EXPECT_TRUE(host().IconDrawings().empty()) << "not minimised: the usual painting";

    platform::ChooseMenuItem(*dlg.m_hWnd, SC_MINIMIZE, platform::WhichMenu::System);
    dlg.SendMessage(WM_PAINT);
    ASSERT_EQ(host().IconDrawings().size(), 1u);
    const platform::IconDrawing& drawn = host().IconDrawings()[0];
    RECT client;
    dlg.GetClientRect(&client);
    // Dialog units convert as 383 × 6 / 4 = 574.5, rounded to 575, and 186 × 13 / 8 = 302.25,
    // rounded to 302.
    EXPECT_EQ(client, (RECT{0, 0, 575, 302})) << "383 by 186 dialog units at 6 by 13";
    // A 32-pixel icon is centred with rounding up: (575 − 32 + 1) / 2 = 272 and (302 − 32 + 1) / 2
    // = 135 in integer division.
    EXPECT_EQ(drawn.x, (575 - 32 + 1) / 2);
    EXPECT_EQ(drawn.y, (302 - 32 + 1) / 2);
    EXPECT_EQ(drawn.icon, platform::FindIcon(IDI_QUIZ));
    // The same icon is used for the large and small window icons and for the drag image.
    EXPECT_EQ(dlg.GetIcon(TRUE), drawn.icon);
    EXPECT_EQ(dlg.GetIcon(FALSE), drawn.icon);
    EXPECT_EQ(reinterpret_cast<HICON>(dlg.SendMessage(WM_QUERYDRAGICON)), drawn.icon);
}

TEST_F(MainWindowTest, F1ReachesTheHelpCommandNotTheUsageText)
{
    CreateMain();
    EXPECT_TRUE(platform::PressKey(*dlg.m_hWnd, platform::Key::F1));
    // F1 goes to the help command, which finds no help file and reports it once; it does not open
    // the usage text in an information window.
    ASSERT_EQ(host().MessageBoxes().size(), 1u);
    EXPECT_EQ(host().MessageBoxes()[0].caption, "wloom");
    EXPECT_EQ(host().MessageBoxes()[0].text, "Cannot find the help file wloom.HLP.");
    EXPECT_TRUE(Windows(IDD_INFO).empty());
    // The same from an information window, and not with a modifier held.
    platform::ChooseMenuItem(*dlg.m_hWnd, ID_HELP_HOW_TO_USE);
    EXPECT_TRUE(platform::PressKey(*Windows(IDD_INFO)[0], platform::Key::F1));
    // Shift+F1 is not handled, so the count stays at two: one from the main window and one from
    // the information window.
    EXPECT_FALSE(platform::PressKey(*dlg.m_hWnd, platform::Key::F1, platform::Modifiers::Shift));
    EXPECT_EQ(host().MessageBoxes().size(), 2u);
}

TEST_F(MainWindowTest, AWholeSessionThroughTheApplicationObject)
{
    const std::set<std::string> filesBefore = Listing(folder);
    std::vector<std::string> seen;
    host().QueueModalResponder([&](Window& w) {
        auto text = [&](int id) { return w.ChildById(id)->Text(); };
        platform::Click(*w.ChildById(IDC_SAT100));
        seen.push_back(w.Text());
        // The slot is numbered from 1, so slot 3 selects IDC_OPTION1 + 2. This works only while
        // the option ids are consecutive.
        auto* quiz = static_cast<CQuizDlg*>(w.Wrapper());
        platform::Click(*w.ChildById(IDC_OPTION1 + quiz->GetCorrectSlot() - 1));
        platform::Click(*w.ChildById(IDC_GO));
        seen.push_back(text(IDC_RESULT));
        platform::Click(*w.ChildById(IDC_MEANING_TO_WORD));
        // In meaning-to-word mode the question shows a meaning, and every meaning in the test file
        // begins with "m".
        platform::Click(*w.ChildById(IDC_NEXT));
        seen.push_back(text(IDC_QUESTION).substr(0, 1));
        // Closing the database puts back the prompt text that is recorded next.
        platform::ChooseMenuItem(w, ID_FILE_CLOSE_DATABASE);
        seen.push_back(text(IDC_QUESTION));
        // Exit ends the single modal run, so AfxWinMain returns 0.
        platform::ChooseMenuItem(w, ID_FILE_EXIT);
    });
    char program[] = "/usr/local/bin/wloom";
    char argument[] = "--anything";  // The command line is never looked at.
    char* argv[] = {program, argument, nullptr};
    // AfxWinMain runs the application from start to finish; the queued responder drives its one
    // modal run, of IDD_QUIZ.
    EXPECT_EQ(AfxWinMain(2, argv), 0);

    EXPECT_EQ(seen, (std::vector<std::string>{"Wordloom 1.0 - [SAT words]", "YES! You got it!", "m",
                                              "Please open a vocab list or database from the File Menu."}));
    EXPECT_EQ(host().ModalRuns(), std::vector<int>{static_cast<int>(IDD_QUIZ)});
    EXPECT_STREQ(theApp.m_pszAppName, "wloom");
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    EXPECT_TRUE(platform::TopLevelWindows().empty());
    EXPECT_EQ(Listing(folder), filesBefore) << "no file written";
}

}  // namespace
