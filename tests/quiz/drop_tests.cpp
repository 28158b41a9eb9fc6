// A list dropped on the quiz window from the desktop. These tests use the
// framework's calls only and run on every version of it.

#include "QuizTest.h"

namespace quiz_test {
namespace {

// What the window shows of an open list.
struct Shown {
    // Holds the caption, question text, option texts and correct slot together, so the window's
    // state at two moments can be compared with one equality.
    CString caption;
    CString question;
    std::vector<std::string> options;
    int correctSlot;
    // All four fields must match. A different option order or a different right slot counts as a
    // different state, even with the same question.
    bool operator==(const Shown& other) const
    {
        return caption == other.caption && question == other.question && options == other.options &&
               correctSlot == other.correctSlot;
    }
};

class DropTest : public QuizTest {
protected:
    // Takes a snapshot of what the window shows now. The test takes one after opening by command
    // and one after the drop, then compares them.
    Shown Now() const { return {Caption(), Text(IDC_QUESTION), Options(), dlg.GetCorrectSlot()}; }
};

TEST_F(DropTest, OneFileOpensAsSat100OpensItsList)
{
    EXPECT_TRUE(dlg.GetExStyle() & WS_EX_ACCEPTFILES) << "the desktop may drop files on the window";
    const std::string path = Database("verbs.txt", "French verbs", 8);
    Database("SAT100.TXT", "French verbs", 8);  // The same list under the preloaded name.
    Command(IDC_SAT100);
    const Shown bySat100 = Now();
    // This check is set before the drop. The loop below expects the question the drop opens to
    // clear it.
    dlg.CheckDlgButton(IDC_OPTION2, BST_CHECKED);

    QuizTestHost::DropFiles(dlg, {path});
    // The dropped file becomes the database path, replacing the one the command opened.
    EXPECT_EQ(DatabasePath, path);
    EXPECT_TRUE(Now() == bySat100) << "the same caption and the same first question";
    for (int id = IDC_OPTION1; id <= IDC_OPTION5; ++id)
        EXPECT_FALSE(Checked(id)) << id;
    // The information window from the earlier opening stays, and the drop adds its own, so the
    // newer one is at index 1.
    ASSERT_EQ(InfoWindows().size(), 2u) << "an information window of its own";
    EXPECT_EQ(InfoWindows()[1]->GetWindowText(), "French verbs");
    EXPECT_TRUE(Enabled(IDC_GO));
    // Open is grayed while a database is open, the same as after opening by the menu.
    EXPECT_EQ(MenuState(ID_FILE_OPEN_DATABASE), MF_GRAYED);
    EXPECT_EQ(MenuState(ID_FILE_CLOSE_DATABASE), MF_ENABLED);
}

TEST_F(DropTest, SeveralFilesAFolderOrADropUnderTheAboutBoxChangeNothing)
{
    const std::string path = Database("verbs.txt", "French verbs", 8);
    const std::string other = Database("nouns.txt", "French nouns", 8);
    std::filesystem::create_directory(folder / "French");
    const std::string subfolder = (folder / "French").string();
    // Now drops straight onto the window. UnderTheAboutBox drops from inside the About box's modal
    // run, while the quiz window is disabled.
    enum class When { Now, UnderTheAboutBox };
    struct Case {
        const char* what;
        std::vector<std::string> paths;
        When when;
    };
    // Two files, a folder, and a drop while disabled must all be refused.
    const Case cases[] = {
        {"two files", {path, other}, When::Now},
        {"a folder", {subfolder}, When::Now},
        {"one file while the About box runs", {path}, When::UnderTheAboutBox},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.when == When::Now) {
            QuizTestHost::DropFiles(dlg, c.paths);
        } else {
            // As in the program, the quiz window is the main window, which a modal box disables.
            AfxGetApp()->m_pMainWnd = &dlg;
            // The flag is set inside the callback so the test can show that the drop really
            // happened while the box ran. If the callback never runs, the checks that follow would
            // pass without having tested anything.
            bool dropped = false;
            QuizTestHost::WhileNextDialogRuns([&] {
                EXPECT_FALSE(dlg.IsWindowEnabled()) << "the About box keeps the window disabled";
                QuizTestHost::DropFiles(dlg, c.paths);
                dropped = true;
            });
            Command(ID_HELP_ABOUT);
            // The main window is cleared again once the box ends, so the setting lasts only for
            // this case.
            AfxGetApp()->m_pMainWnd = nullptr;
            EXPECT_TRUE(dropped);
        }
        // Every case must leave the window in its start-up state: no path, the bare caption, the
        // closed question, Go disabled, options hidden and no information window.
        EXPECT_EQ(DatabasePath, "");
        EXPECT_EQ(Caption(), "Wordloom 1.0");
        EXPECT_EQ(Text(IDC_QUESTION), "Please open a vocab list or database from the File Menu.");
        EXPECT_FALSE(Enabled(IDC_GO));
        EXPECT_FALSE(Visible(IDC_OPTION1));
        EXPECT_TRUE(InfoWindows().empty());
    }
}

}  // namespace
}  // namespace quiz_test
