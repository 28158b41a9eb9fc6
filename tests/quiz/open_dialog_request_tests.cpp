// What the quiz window asks of the Open dialog and of the warning box, as
// the headless host records the requests.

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

}  // namespace
}  // namespace quiz_test
