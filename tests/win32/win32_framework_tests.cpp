// The framework over real Win32 windows: texts shown literally, modal runs
// that disable only their owner and keep modeless windows' keyboard, the
// ends of a dialog's run, and the system menu. Keys go through the system's
// dialog manager (IsDialogMessage), as the modal loop hands them over.

#include "HandleMessages.h"
#include "QuizTest.h"

#include <cstdlib>
#include <iterator>
#include <vector>

#include "platform/win32/WhenPainted.h"

namespace quiz_test {
namespace {

// Hands one key or character to the dialog manager of the dialog that holds `target`.
bool PressInDialog(HWND target, UINT message, WPARAM key, LPARAM flags = 0)
{
    MSG msg = {};
    msg.hwnd = target;
    msg.message = message;
    msg.wParam = key;
    msg.lParam = flags;
    return IsDialogMessageA(GetAncestor(target, GA_ROOT), &msg);
}

// Alt held down: bit 29 of a WM_SYSCHAR.
constexpr LPARAM AltDown = 0x20000001;

std::string RawText(HWND window)
{
    char text[512] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

// Watches a modal box come up (by its caption): its owner and whether the
// owner was disabled then, where the box was, and an Escape key it sends to
// another window first.
struct AboutWatch {
    static inline HHOOK hook = nullptr;
    static inline std::string caption;
    static inline RECT rect = {};
    static inline bool seen = false;
    static inline HWND owner = nullptr;
    static inline bool ownerEnabled = true;
    static inline HWND escapeTo = nullptr;  // Gets an Escape key while the box runs.
    static inline bool closeBox = false;

    static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam)
    {
        const HWND window = reinterpret_cast<HWND>(wParam);
        if (code == HCBT_ACTIVATE && RawText(window) == caption && !seen) {
            seen = true;
            GetWindowRect(window, &rect);
            owner = GetWindow(window, GW_OWNER);
            ownerEnabled = IsWindowEnabled(owner);
            if (escapeTo) {
                PostMessageA(escapeTo, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
                PostMessageA(escapeTo, WM_KEYUP, VK_ESCAPE, 0xC0010001);
            }
            // The test host answers boxes that are not the program's; this one ends the others.
            if (closeBox)
                PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        }
        return CallNextHookEx(hook, code, wParam, lParam);
    }
    explicit AboutWatch(HWND escapeTarget = nullptr, const char* boxCaption = "About Wordloom", bool close = false)
    {
        caption = boxCaption;
        closeBox = close;
        seen = false;
        owner = nullptr;
        ownerEnabled = true;
        escapeTo = escapeTarget;
        hook = SetWindowsHookExA(WH_CBT, &Watch, nullptr, GetCurrentThreadId());
    }
    ~AboutWatch() { UnhookWindowsHookEx(hook); }
    AboutWatch(const AboutWatch&) = delete;
    AboutWatch& operator=(const AboutWatch&) = delete;
};

using Win32FrameworkTest = QuizTest;

TEST_F(Win32FrameworkTest, DatabaseTextsOnButtonsAreShownLiterallyAndGiveNoMnemonic)
{
    std::vector<Pair> pairs = NumberedPairs(6);
    for (Pair& p : pairs) {
        p.word = "R&D " + p.word;
        p.meaning = "R&D " + p.meaning;
    }
    WriteFile(folder / "SAT100.TXT", DatabaseText("Tom & Jerry", pairs));
    Command(IDC_SAT100);
    for (int id = IDC_OPTION1; id <= IDC_OPTION5; ++id) {
        // The button shows "R&D": the system is given the ampersand doubled.
        EXPECT_EQ(RawText(dlg.GetDlgItem(id)->m_hWnd).substr(0, 6), "R&&D m") << id;
        EXPECT_EQ(Text(id).str().substr(0, 5), "R&D m") << id;
        EXPECT_TRUE(dlg.GetDlgItem(id)->GetStyle() & BS_NOPREFIX) << "the style bit stays on the real button";
    }
    EXPECT_EQ(Text(IDC_QUESTION).str().substr(0, 5), "R&D w") << "a static with SS_NOPREFIX needs no doubling";
    EXPECT_EQ(Caption(), "Wordloom 1.0 - [Tom & Jerry]");

    dlg.GetDlgItem(IDCANCEL)->SetFocus();
    PressInDialog(dlg.GetDlgItem(IDCANCEL)->m_hWnd, WM_SYSCHAR, 'd', AltDown);
    for (int id = IDC_OPTION1; id <= IDC_OPTION5; ++id)
        EXPECT_FALSE(Checked(id)) << "Alt+D selects nothing";
    EXPECT_TRUE(QuizTestHost::MessageBoxes().empty());

    // The keys do reach the dialog manager: Alt+G presses GO!!, which warns.
    PressInDialog(dlg.GetDlgItem(IDCANCEL)->m_hWnd, WM_SYSCHAR, 'g', AltDown);
    EXPECT_EQ(QuizTestHost::MessageBoxes().size(), 1u);
}

std::u16string WideText(HWND window)
{
    wchar_t text[512] = {};
    const int length = GetWindowTextW(window, text, static_cast<int>(std::size(text)));
    return std::u16string(text, text + length);
}

TEST_F(Win32FrameworkTest, WindowsShowEveryScriptAndTheProgramReadsBackItsOwnBytes)
{
    const struct {
        std::string bytes;
        std::u16string shown;
    } cases[] = {
        {"caf\xE9 \x93quoted\x94", u"caf\u00E9 \u201Cquoted\u201D"},
        {"caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC", u"caf\u00E9 \u65E5\u672C"},
        {"\xEF\xBB\xBF\xD0\xB6\xD0\xB8", u"\u0436\u0438"},
        {"\xE6\x97\xA5\xE6\x9C", u"\u65E5"},
        {"\xD7\xA9\xD7\x9C R&D!", u"\u202B\u05E9\u05DC R&D!\u202C"},
    };
    const HWND windows[] = {dlg.m_hWnd, dlg.GetDlgItem(IDC_QUESTION)->m_hWnd, dlg.GetDlgItem(IDC_OPTION1)->m_hWnd};
    for (const auto& c : cases) {
        for (const HWND window : windows) {
            CWnd* object = CWnd::FromHandle(window);
            object->SetWindowText(c.bytes.c_str());
            EXPECT_EQ(object->GetWindowText().str(), c.bytes);
            std::u16string shown = c.shown;
            if (window == windows[2])  // A literal button: '&' doubled for the system.
                for (std::size_t at = shown.find(u'&'); at != std::u16string::npos; at = shown.find(u'&', at + 2))
                    shown.insert(at, 1, u'&');
            EXPECT_EQ(WideText(window), shown) << c.bytes;
        }
    }
    // A text the program did not write reads as what the window shows, in UTF-8.
    SetWindowTextW(dlg.GetDlgItem(IDC_QUESTION)->m_hWnd, L"\u0436 & \u65E5");
    EXPECT_EQ(Text(IDC_QUESTION).str(), "\xD0\xB6 & \xE6\x97\xA5");
    SetWindowTextW(dlg.GetDlgItem(IDC_OPTION1)->m_hWnd, L"R&&D");
    EXPECT_EQ(Text(IDC_OPTION1).str(), "R&D");
}

TEST_F(Win32FrameworkTest, AModalRunDisablesOnlyItsOwnerAndKeepsModelessWindowsKeyboard)
{
    // The About box has no parent: it takes the application's main window as owner.
    AfxGetApp()->m_pMainWnd = &dlg;
    Command(ID_HELP_HOW_TO_USE);
    ASSERT_EQ(InfoWindows().size(), 1u);
    CWnd* info = InfoWindows()[0];
    {
        AboutWatch watch(info->GetDlgItem(IDOK)->m_hWnd);
        Command(ID_HELP_ABOUT);
        EXPECT_TRUE(watch.seen);
        EXPECT_EQ(watch.owner, dlg.m_hWnd);
        EXPECT_FALSE(watch.ownerEnabled) << "the main window is disabled while the About box runs";
    }
    AfxGetApp()->m_pMainWnd = nullptr;
    EXPECT_TRUE(dlg.IsWindowEnabled()) << "and enabled again after";
    EXPECT_TRUE(InfoWindows().empty()) << "Escape reached the information window during the modal run";
    ASSERT_FALSE(QuizTestHost::MessageBoxes().empty());
    EXPECT_EQ(QuizTestHost::MessageBoxes().back().caption, "About Wordloom");
    EXPECT_EQ(QuizTestHost::MessageBoxes().back().owner, dlg.m_hWnd);
}

TEST_F(Win32FrameworkTest, TheSystemMenuCarriesTheAboutItemThatRunsTheAboutBox)
{
    CMenu* system = dlg.GetSystemMenu(FALSE);
    ASSERT_TRUE(system);
    EXPECT_EQ(system->GetMenuString(IDM_ABOUT_ITEM, MF_BYCOMMAND), "&About WLOOM...");
    const int count = system->GetMenuItemCount();
    EXPECT_EQ(system->GetMenuItemID(count - 1), IDM_ABOUT_ITEM) << "the last item";
    EXPECT_EQ(system->GetMenuItemID(count - 2), 0u) << "after a separator";
    EXPECT_EQ(dlg.GetSystemMenu(FALSE), system) << "one wrapper per menu";

    AboutWatch watch;
    dlg.SendMessage(WM_SYSCOMMAND, IDM_ABOUT_ITEM, 0);
    EXPECT_TRUE(watch.seen);
    EXPECT_TRUE(dlg.IsWindowEnabled());
}

// The system's dialog manager moves the tab stop with a radio group's check,
// makes the push button that Tab reaches the default one, so that Enter
// presses it, and moves and checks with the arrow keys inside a group.
TEST_F(Win32FrameworkTest, TabArrowsAndEnterGoThroughTheSystemsDialogManager)
{
    Database("SAT100.TXT", "SAT words", 10);
    Command(IDC_SAT100);
    dlg.GetDlgItem(IDCANCEL)->SetFocus();
    const int tabOrder[] = {IDC_WORD_TO_MEANING, IDC_ANSWER, IDC_GO};
    for (const int expected : tabOrder) {
        PressInDialog(GetFocus(), WM_KEYDOWN, VK_TAB);
        EXPECT_EQ(FocusId(), expected) << "the checked direction button holds its group's tab stop";
    }
    PressInDialog(GetFocus(), WM_KEYDOWN, VK_RETURN);
    EXPECT_EQ(QuizTestHost::MessageBoxes().size(), 1u) << "Enter pressed GO!!, which warns: nothing is selected";
    EXPECT_TRUE(dlg.IsWindowVisible()) << "no IDOK ended the window";

    Click(IDC_OPTION3);
    EXPECT_EQ(FocusId(), IDC_OPTION3);
    EXPECT_TRUE(dlg.GetDlgItem(IDC_OPTION3)->GetStyle() & WS_TABSTOP) << "the checked option takes the tab stop";
    EXPECT_FALSE(dlg.GetDlgItem(IDC_OPTION1)->GetStyle() & WS_TABSTOP);
    PressInDialog(GetFocus(), WM_KEYDOWN, VK_UP);
    EXPECT_EQ(FocusId(), IDC_OPTION2);
    EXPECT_TRUE(Checked(IDC_OPTION2)) << "an arrow key checks the automatic radio button it reaches";
    EXPECT_FALSE(Checked(IDC_OPTION3));
}

TEST_F(Win32FrameworkTest, ObjectsAndWrappersStandForTheirWindows)
{
    CWnd* go = dlg.GetDlgItem(IDC_GO);
    ASSERT_TRUE(go);
    EXPECT_EQ(dlg.GetDlgItem(IDC_GO), go) << "the same wrapper while the window lives";
    EXPECT_EQ(CWnd::FromHandle(dlg.m_hWnd), &dlg) << "the attached object answers for its window";
    EXPECT_EQ(go->GetParent(), &dlg);
    EXPECT_EQ(dlg.GetDlgItem(4242), nullptr);
    EXPECT_TRUE(dlg.GetIcon(TRUE)) << "the icon set at initialisation";
    EXPECT_EQ(dlg.GetIcon(TRUE), AfxGetApp()->LoadIcon(IDI_QUIZ));
}

TEST_F(Win32FrameworkTest, AModalDialogWithoutDsCenterIsCentredOnItsOwner)
{
    CDialog box(IDD_INFO, &dlg);
    AboutWatch watch(nullptr, "Dialog", true);
    EXPECT_EQ(box.DoModal(), IDCANCEL);
    ASSERT_TRUE(watch.seen);
    EXPECT_EQ(watch.owner, dlg.m_hWnd);
    RECT owner;
    dlg.GetWindowRect(&owner);
    EXPECT_LE(std::abs((watch.rect.left + watch.rect.right) - (owner.left + owner.right)), 1);
    EXPECT_LE(std::abs((watch.rect.top + watch.rect.bottom) - (owner.top + owner.bottom)), 1);
}

// A dialog that ends itself while it initialises.
class EndsAtOnce : public CDialog {
public:
    EndsAtOnce() : CDialog(IDD_ABOUT_BOX) {}
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        shown = IsWindowVisible();
        EndDialog(7);
        return TRUE;
    }
    bool shown = true;
};

TEST(Win32DialogRuns, DoModalReturnsTheEndCodeOrMinusOneWhenNothingCanBeBuilt)
{
    CDialog missing(4711);
    EXPECT_EQ(missing.DoModal(), -1);

    EndsAtOnce ends;
    EXPECT_EQ(ends.DoModal(), 7);
    EXPECT_FALSE(ends.shown);
    EXPECT_EQ(ends.m_hWnd, nullptr) << "the window is gone after the run";
}

TEST(Win32DialogRuns, EndDialogOnAModelessDialogOnlyHidesIt)
{
    CDialog info(IDD_INFO);
    ASSERT_TRUE(info.Create(IDD_INFO));
    EXPECT_TRUE(info.IsWindowVisible());
    info.EndDialog(IDOK);
    EXPECT_FALSE(info.IsWindowVisible());
    EXPECT_TRUE(IsWindow(info.m_hWnd));
    info.DestroyWindow();
    EXPECT_EQ(info.m_hWnd, nullptr) << "the object lets go of its window when it is destroyed";
}

// The active window goes, by DestroyWindow or by hiding, past its disabled
// owner: the activation goes to the topmost of the others, never to one
// below the owner. With the owner enabled, the owner takes it.
TEST(Win32DialogRuns, WhenTheActiveWindowGoesTheNextOneUpTakesTheActivation)
{
    struct Case {
        const char* name;
        bool ownerEnabled;
        bool destroy;
    };
    const Case cases[] = {
        {"destroyed, owner disabled", false, true},
        {"hidden, owner disabled", false, false},
        {"destroyed, owner enabled", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDialog owner(IDD_INFO);
        ASSERT_TRUE(owner.Create(IDD_INFO));
        CDialog below(IDD_INFO), box(IDD_INFO), next(IDD_INFO), leaving(IDD_INFO);
        for (CDialog* window : {&below, &box, &next, &leaving})
            ASSERT_TRUE(window->Create(IDD_INFO, &owner));
        // Down the screen: leaving, next, box, owner, below.
        for (CDialog* window : {&below, &owner, &box, &next, &leaving})
            SetActiveWindow(window->m_hWnd);
        ASSERT_EQ(GetActiveWindow(), leaving.m_hWnd);
        owner.EnableWindow(c.ownerEnabled);
        if (c.destroy)
            leaving.DestroyWindow();
        else
            leaving.ShowWindow(SW_HIDE);
        EXPECT_EQ(GetActiveWindow(), c.ownerEnabled ? owner.m_hWnd : next.m_hWnd);
        for (CDialog* window : {&leaving, &below, &box, &next, &owner})
            window->DestroyWindow();
    }
}

// Work for after the first paint waits for the window's messages, runs once
// and in order, and goes with a window that goes first.
TEST(Win32DialogRuns, WorkForAfterThePaintRunsOnceInOrderAndGoesWithItsWindow)
{
    using platform::win32::RunWhenPainted;
    std::vector<int> ran;
    CDialog info(IDD_INFO);
    ASSERT_TRUE(info.Create(IDD_INFO));
    RunWhenPainted(info.m_hWnd, [&ran] { ran.push_back(1); });
    RunWhenPainted(info.m_hWnd, [&ran] { ran.push_back(2); });
    EXPECT_TRUE(ran.empty()) << "nothing runs before the messages are handled";
    ASSERT_TRUE(HandleMessagesUntil([&ran] { return !ran.empty(); }));
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));

    CDialog leaving(IDD_INFO);
    ASSERT_TRUE(leaving.Create(IDD_INFO));
    RunWhenPainted(leaving.m_hWnd, [&ran] { ran.push_back(9); });
    leaving.DestroyWindow();
    RunWhenPainted(info.m_hWnd, [&ran] { ran.push_back(3); });
    ASSERT_TRUE(HandleMessagesUntil([&ran] { return ran.size() >= 3; }));
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3})) << "each ran once, and the gone window's work not at all";
    info.DestroyWindow();
}

}  // namespace
}  // namespace quiz_test
