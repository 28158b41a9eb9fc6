// How the quiz window behaves when a database cannot give a question. These
// tests use the framework's calls only and run on every version of it.

#include "QuizTest.h"

namespace quiz_test {
namespace {

using NoQuestionTest = QuizTest;

TEST_F(NoQuestionTest, ADatabaseWithTooFewPairsSaysSoUntilItIsFixed)
{
    const std::string path = Database("SAT100.TXT", "Tiny", 10);
    Command(IDC_SAT100);
    // The right option is checked so that Go produces a verdict and an answer. Both must survive
    // the failure that follows.
    dlg.CheckDlgButton(IDC_OPTION1 + dlg.GetCorrectSlot() - 1, BST_CHECKED);
    Command(IDC_GO);
    const CString verdict = Text(IDC_RESULT);
    const CString answer = Text(IDC_ANSWER);

    // The file is rewritten while it is open. The next Next reads the four-pair version, which
    // cannot give five options.
    Database("SAT100.TXT", "Tiny", 4);  // Edited down to four pairs.
    // A check set before Next. The no-question state must clear it as well as hide the options.
    dlg.CheckDlgButton(IDC_OPTION3, BST_CHECKED);
    Command(IDC_NEXT);
    EXPECT_EQ(Text(IDC_QUESTION), "This database holds fewer than five word pairs.");
    for (int id = IDC_OPTION1; id <= IDC_OPTION5; ++id) {
        EXPECT_FALSE(Visible(id)) << id;
        EXPECT_FALSE(Checked(id)) << id;
    }
    EXPECT_FALSE(Enabled(IDC_GO)) << "nothing stale can be judged";
    EXPECT_TRUE(Enabled(IDC_NEXT));
    // The verdict and answer from the earlier Go stay as they were.
    EXPECT_EQ(Text(IDC_RESULT), verdict);
    EXPECT_EQ(Text(IDC_ANSWER), answer);

    Database("SAT100.TXT", "Tiny", 5);  // Fixed in an editor.
    // With five pairs again, Next draws a question without reopening the database.
    Command(IDC_NEXT);
    EXPECT_EQ(Text(IDC_QUESTION).str().front(), 'w');
    for (int id = IDC_OPTION1; id <= IDC_OPTION5; ++id)
        EXPECT_TRUE(Visible(id)) << id;
    EXPECT_TRUE(Enabled(IDC_GO));
}

TEST_F(NoQuestionTest, OpeningAFileThatCannotBeDrawnFromSaysWhy)
{
    // The GRE command finds a folder at its path, which cannot be read. The caption then shows an
    // empty title.
    std::filesystem::create_directory(folder / "GRE.TXT");  // A folder, not a file.
    // A title line with no pairs gives the fewer-than-five message, while the title still reaches
    // the caption.
    WriteFile(folder / "SAT100.TXT", "Only a title\r\n");
    struct Case {
        UINT command;
        const char* question;
        const char* caption;
    };
    const Case cases[] = {
        {IDC_SAT100, "This database holds fewer than five word pairs.", "Wordloom 1.0 - [Only a title]"},
        {IDC_GRE1265, "This database cannot be read.", "Wordloom 1.0 - []"},
    };
    // Both failures leave the database counted as open, so Close stays enabled and Next stays
    // usable.
    for (const Case& c : cases) {
        Command(c.command);
        EXPECT_EQ(Text(IDC_QUESTION), c.question);
        EXPECT_EQ(Caption(), c.caption);
        EXPECT_FALSE(Enabled(IDC_GO));
        EXPECT_TRUE(Enabled(IDC_NEXT));
        EXPECT_FALSE(Visible(IDC_OPTION1));
        EXPECT_EQ(MenuState(ID_FILE_CLOSE_DATABASE), MF_ENABLED) << "the database is open all the same";
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "missing.txt"));
    QuizTestHost::ChooseFile((folder / "missing.txt").string());
    // Closing first enables Open. Opening a path that does not exist reports that it cannot be
    // read.
    Command(ID_FILE_CLOSE_DATABASE);
    Command(ID_FILE_OPEN_DATABASE);
    EXPECT_EQ(Text(IDC_QUESTION), "This database cannot be read.");
    EXPECT_FALSE(std::filesystem::exists(folder / "missing.txt")) << "opening never creates a file";
}

}  // namespace
}  // namespace quiz_test
