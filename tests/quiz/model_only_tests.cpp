// What only the model shows of the quiz window: the requests to the Open
// dialog and the warning box as the headless host records them, and the
// menu's radio marks to the bit.

#include "QuizTest.h"

#include "platform/headless/HeadlessHost.h"

namespace quiz_test {
namespace {

using RequestTest = QuizTest;

TEST_F(RequestTest, TheOpenDialogOffersTextDatabasesWithTheirExtension)
{
    const std::string path = Database("verbs.txt", "French verbs", 8);
    QuizTestHost::ChooseFile(path);
    Command(ID_FILE_OPEN_DATABASE);

    const platform::FileDialogRequest& shown = platform::Headless().FileDialogs().at(0);
    EXPECT_TRUE(shown.openDialog);
    EXPECT_EQ(shown.defaultExtension, ".txt");
    EXPECT_EQ(shown.flags, static_cast<DWORD>(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT));
    EXPECT_EQ(shown.filterSpec, "Text Database (*.txt)|*.txt|All Files (*.*)|*.*||");
}

TEST_F(RequestTest, TheNoSelectionWarningHasOneButtonAndTheExclamationIcon)
{
    Database("SAT100.TXT", "SAT words", 10);
    Command(IDC_SAT100);
    Command(IDC_GO);
    ASSERT_EQ(platform::Headless().MessageBoxes().size(), 1u);
    EXPECT_EQ(platform::Headless().MessageBoxes()[0].type, 0x30u);
}

// The documented CheckMenuRadioItem clears both the mark and the radio type
// of the other items; Wine keeps the type (see platform/README.md).
TEST_F(RequestTest, SwitchingDirectionClearsTheOtherMenuItemEntirely)
{
    const UINT marked = MF_CHECKED | MFT_RADIOCHECK;
    Command(ID_SET_MEANING_TO_WORD);
    EXPECT_EQ(MenuState(ID_SET_MEANING_TO_WORD), marked);
    EXPECT_EQ(MenuState(ID_SET_WORD_TO_MEANING), 0u);
    Command(IDC_WORD_TO_MEANING);
    EXPECT_EQ(MenuState(ID_SET_WORD_TO_MEANING), marked);
    EXPECT_EQ(MenuState(ID_SET_MEANING_TO_WORD), 0u);
}

}  // namespace
}  // namespace quiz_test
