// Picking an option with the keys 1 to 5 in the quiz window, through each
// version's own input path. These tests use the framework's calls and the
// test host's key presses only, and run on every version of it.

#include "QuizTest.h"

namespace quiz_test {
namespace {

class OptionKeyTest : public QuizTest {
protected:
    // A question on screen, nothing checked, the focus on Quit.
    void OpenQuestion()
    {
        // Ten pairs are enough for a question. Moving the focus to Quit gives each test the same
        // starting control.
        Database("SAT100.TXT", "SAT words", 10);
        Command(IDC_SAT100);
        dlg.GetDlgItem(IDCANCEL)->SetFocus();
    }

    // The checked option slots, 1 to 5.
    std::vector<int> CheckedSlots() const
    {
        // Maps the checked buttons back to slots 1 to 5 by their offset from IDC_OPTION1. This
        // relies on the five option IDs being consecutive, as every loop here does.
        std::vector<int> slots;
        for (int slot = 1; slot <= 5; ++slot)
            if (Checked(IDC_OPTION1 + slot - 1))
                slots.push_back(slot);
        return slots;
    }

    void UncheckAll()
    {
        // Used between cases so that each key press starts with nothing checked.
        for (int id = IDC_OPTION1; id <= IDC_OPTION5; ++id)
            dlg.CheckDlgButton(id, BST_UNCHECKED);
    }
};

TEST_F(OptionKeyTest, APlainDigitFromOneToFiveChecksItsOptionAndLeavesTheFocus)
{
    struct Case {
        const char* what;
        int key;
        Held held;
        std::vector<int> checked;
    };
    // Top-row and keypad digits 1 to 5 select an option. 0, 6, a letter, or a digit with Ctrl or
    // Alt held select nothing. A keypad key is VK_NUMPAD0 plus its digit, so keypad 3 is
    // VK_NUMPAD0 + 3.
    const Case cases[] = {
        {"1 on the top row", '1', Held::Nothing, {1}},
        {"5 on the top row", '5', Held::Nothing, {5}},
        {"3 on the keypad", VK_NUMPAD0 + 3, Held::Nothing, {3}},
        {"5 on the keypad", VK_NUMPAD0 + 5, Held::Nothing, {5}},
        {"0 names no option", '0', Held::Nothing, {}},
        {"6 names no option", '6', Held::Nothing, {}},
        {"6 on the keypad names no option", VK_NUMPAD0 + 6, Held::Nothing, {}},
        {"Ctrl+2 is not a pick", '2', Held::Ctrl, {}},
        {"Alt+4 is not a pick", '4', Held::Alt, {}},
        {"a letter is not a pick", 'B', Held::Nothing, {}},
    };
    OpenQuestion();
    for (const Case& c : cases) {
        // Each case starts with nothing checked and the focus on Quit, so a key that left a check
        // or moved the focus shows up in the checks.
        UncheckAll();
        dlg.GetDlgItem(IDCANCEL)->SetFocus();
        QuizTestHost::PressKey(c.key, c.held);
        EXPECT_EQ(CheckedSlots(), c.checked) << c.what;
        EXPECT_EQ(FocusId(), IDCANCEL) << c.what << ": the focus stays where it was";
        // No key, selecting or not, may end the dialog.
        EXPECT_TRUE(dlg.IsWindowVisible()) << c.what;
    }
    // No key brought up the no-selection warning.
    EXPECT_TRUE(QuizTestHost::MessageBoxes().empty());
}

TEST_F(OptionKeyTest, OnlyTheLastPickedOptionStaysChecked)
{
    OpenQuestion();
    Click(IDC_OPTION1);
    dlg.GetDlgItem(IDCANCEL)->SetFocus();
    QuizTestHost::PressKey('2');
    // A click followed by a key: the key's choice replaces the click's.
    EXPECT_EQ(CheckedSlots(), std::vector<int>{2}) << "a key unchecks a clicked option";
    QuizTestHost::PressKey(VK_NUMPAD0 + 4);
    EXPECT_EQ(CheckedSlots(), std::vector<int>{4});
    QuizTestHost::PressKey('4');
    // Pressing the digit of the option already checked leaves that option checked.
    EXPECT_EQ(CheckedSlots(), std::vector<int>{4}) << "the same key again keeps it checked";
}

TEST_F(OptionKeyTest, DigitsDoNothingWhileTheOptionsAreHidden)
{
    dlg.GetDlgItem(IDCANCEL)->SetFocus();
    QuizTestHost::PressKey('1');
    // Before any database is open the options are hidden, so a digit checks nothing and keeps the
    // focus.
    EXPECT_TRUE(CheckedSlots().empty()) << "closed";
    EXPECT_EQ(FocusId(), IDCANCEL);

    OpenQuestion();
    // Rewritten with four pairs, so the Next below cannot draw a question and hides the options.
    Database("SAT100.TXT", "SAT words", 4);  // Edited down: no question can be drawn.
    Command(IDC_NEXT);
    ASSERT_FALSE(Visible(IDC_OPTION2));
    dlg.GetDlgItem(IDCANCEL)->SetFocus();
    QuizTestHost::PressKey('2');
    QuizTestHost::PressKey(VK_NUMPAD0 + 2);
    EXPECT_TRUE(CheckedSlots().empty()) << "no question";
    EXPECT_TRUE(dlg.IsWindowVisible());
}

// A digit that moved the focus onto the option would make Enter end the
// program (Enter on a control that is not a push button is IDOK).
TEST_F(OptionKeyTest, EnterAfterADigitPressesTheFocusedButtonAndNeverEndsTheWindow)
{
    OpenQuestion();
    // Tabs until Next has the focus, stopping after 20 presses so that a different tab order fails
    // the assertion instead of looping.
    for (int n = 0; n < 20 && FocusId() != IDC_NEXT; ++n)
        QuizTestHost::PressKey(VK_TAB);
    ASSERT_EQ(FocusId(), IDC_NEXT);

    QuizTestHost::PressKey('3');
    EXPECT_EQ(CheckedSlots(), std::vector<int>{3});
    EXPECT_EQ(FocusId(), IDC_NEXT);
    QuizTestHost::PressKey(VK_RETURN);
    EXPECT_TRUE(dlg.IsWindowVisible()) << "the window runs on";
    // An empty selection shows that Enter pressed Next, which drew a new question. The visible
    // window shows that it did not close the dialog.
    EXPECT_TRUE(CheckedSlots().empty()) << "Enter pressed Next, which asked a new question";
}

TEST_F(OptionKeyTest, ADrillRunsOnKeysAlone)
{
    OpenQuestion();
    const int right = dlg.GetCorrectSlot();
    // Adding the slot to '0' gives its top-row key, so slot 3 becomes '3'.
    QuizTestHost::PressKey('0' + right);
    // Alt+G is expected to reach Go, as the verdict below shows, and Alt+N to reach Next.
    QuizTestHost::PressKey('G', Held::Alt);
    EXPECT_EQ(Text(IDC_RESULT), "YES! You got it!");

    QuizTestHost::PressKey('N', Held::Alt);
    EXPECT_TRUE(CheckedSlots().empty()) << "a new question";
    // Taken after Next, so it is based on the new question. It is the slot after the right one,
    // wrapping 5 to 1: right 2 gives 3 and right 5 gives 1, so it is never right.
    const int wrong = dlg.GetCorrectSlot() % 5 + 1;
    QuizTestHost::PressKey(VK_NUMPAD0 + wrong);
    QuizTestHost::PressKey('G', Held::Alt);
    EXPECT_EQ(Text(IDC_RESULT), "No! Correct answer is:");
    // Both Go presses came after a digit had selected an option, so no warning box appeared.
    EXPECT_TRUE(QuizTestHost::MessageBoxes().empty()) << "an option was always selected";
    EXPECT_TRUE(dlg.IsWindowVisible());
}

TEST_F(OptionKeyTest, DigitsInTheInformationWindowStayThere)
{
    OpenQuestion();
    ASSERT_EQ(InfoWindows().size(), 1u);
    CWnd* ok = InfoWindows()[0]->GetDlgItem(IDOK);
    ASSERT_TRUE(ok);
    // With the focus on the information window's OK, digits must stay in that window: no option
    // gets checked and the focus stays on OK.
    ok->SetFocus();
    QuizTestHost::PressKey('1');
    QuizTestHost::PressKey(VK_NUMPAD0 + 2);
    EXPECT_TRUE(CheckedSlots().empty());
    EXPECT_EQ(CWnd::GetFocus(), ok);
}

}  // namespace
}  // namespace quiz_test
