// The dialog manager: radio groups, focus and Tab, Enter and Escape,
// mnemonics, and the close box, on a small dialog of our own.

#include <functional>

#include "PlatformTest.h"
#include "platform/model/TopLevelWindows.h"

using namespace test_ids;
using platform::Key;
using platform::Modifiers;

namespace {

// Every test starts with the sample dialog created modeless; if creation fails, the ASSERT in
// SetUp stops the test.
class DialogManagerTest : public PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        ASSERT_TRUE(dlg.Create(IDD_SAMPLE));
    }
    platform::Window& item(int id) { return Item(dlg, id); }

    SampleDlg dlg;
};

// Green and Small are checked first, so the click must uncheck Green but leave Small alone in its
// own group.
TEST_F(DialogManagerTest, ClickingARadioButtonChecksItUnchecksItsGroupThenNotifies)
{
    dlg.CheckDlgButton(IDC_SMALL, BST_CHECKED);
    dlg.CheckDlgButton(IDC_GREEN, BST_CHECKED);

    EXPECT_TRUE(platform::Click(item(IDC_RED)));

    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_RED), BST_CHECKED);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_GREEN), BST_UNCHECKED);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_SMALL), BST_CHECKED) << "another group is left alone";
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"red, checked"})) << "the check comes before the notification";
    EXPECT_EQ(platform::GetFocus(), &item(IDC_RED)) << "a click gives the control the focus";

    platform::Click(item(IDC_LARGE));  // Push-like radio buttons behave the same way.
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_SMALL), BST_UNCHECKED);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_LARGE), BST_CHECKED);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_RED), BST_CHECKED);
}

// A group runs from a WS_GROUP control up to the next one. Green sits between the Colour label and
// Small, so its group is the label plus Red, Green and Blue. Cancel comes before the first
// WS_GROUP control, so it forms a group by itself.
TEST_F(DialogManagerTest, RadioGroupsRunFromOneGroupControlToTheNext)
{
    auto ids = [](const std::vector<platform::Window*>& group) {
        std::vector<int> result;
        for (const platform::Window* w : group)
            result.push_back(w->Id());
        return result;
    };
    EXPECT_EQ(ids(platform::GroupOf(item(IDC_GREEN))), (std::vector<int>{IDC_COLOUR_LABEL, IDC_RED, IDC_GREEN, IDC_BLUE}));
    EXPECT_EQ(ids(platform::GroupOf(item(IDC_SMALL))), (std::vector<int>{IDC_SMALL, IDC_LARGE}));
    EXPECT_EQ(ids(platform::GroupOf(item(IDCANCEL))), (std::vector<int>{IDCANCEL}));
}

// Hidden is never shown by the template, so its click fails without any ShowWindow call.
TEST_F(DialogManagerTest, DisabledAndHiddenControlsTakeNoInput)
{
    dlg.GetDlgItem(IDC_APPLY)->EnableWindow(FALSE);
    EXPECT_FALSE(platform::Click(item(IDC_APPLY)));
    EXPECT_FALSE(platform::Click(item(IDC_HIDDEN)));
    dlg.GetDlgItem(IDC_RED)->ShowWindow(SW_HIDE);
    EXPECT_FALSE(platform::Click(item(IDC_RED)));
    EXPECT_TRUE(dlg.log.empty());

    // A hidden radio button keeps its check and its text.
    dlg.CheckDlgButton(IDC_RED, BST_CHECKED);
    dlg.GetDlgItem(IDC_RED)->ShowWindow(SW_SHOW);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_RED), BST_CHECKED);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_RED), "&Red");
}

// Tab order follows the template's visible, enabled tab stops: Cancel, Name, Apply. The radio
// buttons are skipped because none is checked, and Hidden because it is not visible.
TEST_F(DialogManagerTest, FocusStartsOnTheFirstTabStopAndTabWalksTheVisibleEnabledOnes)
{
    EXPECT_EQ(platform::GetFocus(), &item(IDCANCEL));
    platform::PressKey(*dlg.m_hWnd, Key::Tab);
    EXPECT_EQ(platform::GetFocus(), &item(IDC_NAME));
    platform::PressKey(*dlg.m_hWnd, Key::Tab);
    EXPECT_EQ(platform::GetFocus(), &item(IDC_APPLY));
    platform::PressKey(*dlg.m_hWnd, Key::Tab);  // The hidden button is skipped; it wraps.
    EXPECT_EQ(platform::GetFocus(), &item(IDCANCEL));
    platform::PressKey(*dlg.m_hWnd, Key::Tab, Modifiers::Shift);
    EXPECT_EQ(platform::GetFocus(), &item(IDC_APPLY));

    // With Name disabled, two Tabs from Apply go Cancel, then Apply.
    dlg.GetDlgItem(IDC_NAME)->EnableWindow(FALSE);
    platform::PressKey(*dlg.m_hWnd, Key::Tab);
    platform::PressKey(*dlg.m_hWnd, Key::Tab);
    EXPECT_EQ(platform::GetFocus(), &item(IDC_APPLY));
}

TEST_F(DialogManagerTest, AFocusedControlThatHidesGivesTheFocusToTheFirstTabStop)
{
    platform::Click(item(IDC_APPLY));
    dlg.GetDlgItem(IDC_RED)->ShowWindow(SW_HIDE);
    EXPECT_EQ(platform::GetFocus(), &item(IDC_APPLY)) << "hiding another control leaves the focus alone";
    dlg.GetDlgItem(IDC_APPLY)->ShowWindow(SW_HIDE);
    EXPECT_EQ(platform::GetFocus(), &item(IDCANCEL));
}

// While the dialog is minimized, activating it puts the focus on the dialog window itself instead
// of the control that last had it.
TEST_F(DialogManagerTest, AnActiveWindowThatIsMinimizedHoldsTheFocusItself)
{
    platform::Click(item(IDC_APPLY));
    dlg.ShowWindow(SW_MINIMIZE);
    platform::SetActiveWindow(dlg.m_hWnd);
    EXPECT_EQ(platform::GetFocus(), dlg.m_hWnd);
    dlg.ShowWindow(SW_RESTORE);
    EXPECT_NE(platform::GetFocus(), dlg.m_hWnd) << "restored, a control has it again";
}

TEST_F(DialogManagerTest, TabReachesARadioGroupAtItsCheckedButtonOnly)
{
    auto tabFromClose = [this] {
        platform::SetFocus(&item(IDCANCEL));
        platform::PressKey(*dlg.m_hWnd, Key::Tab);
        return platform::GetFocus();
    };
    // GIVEN radio buttons that the template makes no tab stops.
    EXPECT_EQ(tabFromClose(), &item(IDC_NAME)) << "no button of the group is checked: Tab passes it by";

    // Each step changes the group's checked button and names the control that Tab from Close
    // should reach afterwards.
    struct Step {
        const char* what;
        std::function<void()> act;
        int tabLandsOn;
    };
    // The steps share one dialog, so each one starts from the state the previous step left.
    const Step steps[] = {
        {"checked by the program", [this] { dlg.CheckDlgButton(IDC_GREEN, BST_CHECKED); }, IDC_GREEN},
        {"clicked by the learner", [this] { platform::Click(item(IDC_BLUE)); }, IDC_BLUE},
        {"moved to by an arrow key",
         [this] {
             platform::SetFocus(&item(IDC_BLUE));
             // Up from Blue moves to Green and checks it, so Green becomes the group's only tab
             // stop.
             platform::PressKey(*dlg.m_hWnd, Key::Up);
         },
         IDC_GREEN},
        {"unchecked again", [this] { dlg.CheckDlgButton(IDC_GREEN, BST_UNCHECKED); }, IDC_NAME},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(tabFromClose(), &item(step.tabLandsOn)) << step.what;
        // After every step, exactly the checked button carries WS_TABSTOP.
        for (int id : {IDC_RED, IDC_GREEN, IDC_BLUE})
            EXPECT_EQ((item(id).Style() & WS_TABSTOP) != 0, dlg.IsDlgButtonChecked(id) == BST_CHECKED)
                << step.what << ": button " << id << " is a tab stop exactly while it is checked";
    }
}

TEST_F(DialogManagerTest, EnterPressesTheFocusedPushButtonElseSendsOk)
{
    platform::SetFocus(&item(IDC_APPLY));
    platform::PressKey(*dlg.m_hWnd, Key::Enter);
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"apply"})) << "only the first map entry for a command runs";

    // With the focus on a radio button and no default push button, Enter is IDOK.
    platform::Click(item(IDC_BLUE));
    // The earlier "apply" is cleared so that only what Enter does next is checked.
    dlg.log.clear();
    platform::PressKey(*dlg.m_hWnd, Key::Enter);
    // The sample has no default push button, so Enter sends IDOK. Because the dialog was created
    // modeless, OnOK only hides it.
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"OnOK"}));
    EXPECT_FALSE(dlg.IsWindowVisible()) << "ending a modeless dialog only hides it";
    EXPECT_TRUE(platform::IsWindow(dlg.m_hWnd));
}

// The tool's edit is multiline but lacks want-return, so Enter goes to the dialog and ends it;
// being modeless, the tool is hidden.
TEST_F(DialogManagerTest, EnterInAnEditWithoutWantReturnPressesTheDefaultButton)
{
    CDialog tool(IDD_TOOL, &dlg);
    ASSERT_TRUE(tool.Create(IDD_TOOL, &dlg));
    platform::SetFocus(&Item(tool, IDC_NAME));
    platform::PressKey(*tool.m_hWnd, Key::Enter);
    EXPECT_FALSE(tool.IsWindowVisible());
}

// Escape hides the dialog through OnCancel, so it is shown again before each later step.
TEST_F(DialogManagerTest, EscapeAndTheCloseBoxSendCancelUnlessCancelIsDisabled)
{
    platform::PressKey(*dlg.m_hWnd, Key::Escape);
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"OnCancel"}));

    dlg.ShowWindow(SW_SHOW);
    dlg.log.clear();
    EXPECT_TRUE(platform::PressCloseBox(*dlg.m_hWnd));
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"syscommand " + std::to_string(SC_CLOSE), "OnCancel"}));

    dlg.ShowWindow(SW_SHOW);
    dlg.log.clear();
    // Once Cancel is disabled, Escape runs no handler and the host beeps once.
    dlg.GetDlgItem(IDCANCEL)->EnableWindow(FALSE);
    platform::PressKey(*dlg.m_hWnd, Key::Escape);
    EXPECT_TRUE(dlg.log.empty());
    EXPECT_EQ(host().Beeps(), 1);
}

// The cases share one dialog, so their order matters: 'R' must check Red before 'l' can send the
// focus to Red.
TEST_F(DialogManagerTest, MnemonicsClickButtonsAndLabelsMoveTheFocus)
{
    enum class Press { Taken, Ignored };
    struct Case {
        char letter;
        Press press;
        std::vector<std::string> log;
        int focus;
    };
    // Each press starts with the focus on Cancel.
    const Case cases[] = {
        {'a', Press::Taken, {"apply"}, IDC_APPLY},
        {'R', Press::Taken, {"red, checked"}, IDC_RED},
        // "Co&lour" is a label: the focus goes to the next tab stop, which is
        // the group's checked button since 'R' checked it.
        {'l', Press::Taken, {}, IDC_RED},
        {'n', Press::Taken, {}, IDC_NAME},
        {'h', Press::Ignored, {}, IDCANCEL},  // The hidden button's letter does nothing.
        {'d', Press::Ignored, {}, IDCANCEL},  // "R&D" shows its text literally: no mnemonic.
    };
    // The focus returns to Cancel before each press, so every case starts from the same place.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.letter));
        dlg.log.clear();
        platform::SetFocus(&item(IDCANCEL));
        const bool taken = platform::PressCharacter(*dlg.m_hWnd, c.letter, Modifiers::Alt);
        EXPECT_EQ(taken, c.press == Press::Taken) << "whether the press was taken";
        EXPECT_EQ(dlg.log, c.log);
        EXPECT_EQ(platform::GetFocus(), &item(c.focus));
    }
    EXPECT_EQ(item(IDC_LITERAL).Text(), "R&D");

    // Without Alt, an edit control keeps the letter.
    dlg.log.clear();
    platform::SetFocus(&item(IDC_NAME));
    // Without Alt, the edit takes the letter as typing, the press is not consumed as a mnemonic,
    // and no handler runs.
    EXPECT_FALSE(platform::PressCharacter(*dlg.m_hWnd, 'a'));
    EXPECT_TRUE(dlg.log.empty());
}

// From Red, Down checks Green, then Blue; the next Down skips the label and wraps to Red, and Up
// from Red wraps back to Blue.
TEST_F(DialogManagerTest, ArrowKeysMoveWithinARadioGroupAndCheck)
{
    platform::Click(item(IDC_RED));
    platform::PressKey(*dlg.m_hWnd, Key::Down);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_GREEN), BST_CHECKED);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_RED), BST_UNCHECKED);
    platform::PressKey(*dlg.m_hWnd, Key::Down);
    platform::PressKey(*dlg.m_hWnd, Key::Down);  // Wraps past the label to Red.
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_RED), BST_CHECKED);
    platform::PressKey(*dlg.m_hWnd, Key::Up);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_BLUE), BST_CHECKED);
}

}  // namespace
