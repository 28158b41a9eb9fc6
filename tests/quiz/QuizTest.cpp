/*
 * Holds the helpers behind the quiz-window fixture. NumberedPairs and DatabaseText build a
 * database's text, WriteFile stores it, and QuizTest::Database does both in the test's temporary
 * folder. SetUp fixes the random clock and starts the host before it creates the dialog. TearDown
 * undoes these steps in reverse order, destroying the dialog before it checks that no top-level
 * dialog is left. The remaining methods drive and read the dialog through framework calls only.
 */
#include "QuizTest.h"

#include <fstream>

namespace quiz_test {

std::vector<Pair> NumberedPairs(int count)
{
    std::vector<Pair> pairs;
    for (int k = 0; k < count; ++k)
        pairs.push_back({"w" + std::to_string(k), "m" + std::to_string(k)});
    return pairs;
}

std::string DatabaseText(const std::string& title, const std::vector<Pair>& pairs)
{
    std::string text = title + "\r\n";
    // n runs from 1 to 18, giving 18 introduction lines after the title, numbered in full ("intro
    // 10"), not modulo 10.
    for (int n = 1; n < 19; ++n)
        text += "intro " + std::to_string(n) + "\r\n";
    for (const Pair& p : pairs)
        text += p.word + "\r\n" + p.meaning + "\r\n";
    return text;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    // trunc replaces a file of the same name written earlier in the same test.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

void QuizTest::SetUp()
{
    DatabasePath.clear();
    g_clock = 1000;
    // Seeds then follow g_clock, which starts at 1000; TearDown sets the clock back to nullptr.
    SetRandomClock(&FixedClock);
    QuizTestHost::Start();
    // A failed ASSERT here stops the test before its body runs.
    ASSERT_TRUE(dlg.Create(IDD_QUIZ));
}

void QuizTest::TearDown()
{
    // The dialog is destroyed first so that the information windows it owns are gone by the check
    // below.
    dlg.DestroyWindow();
    EXPECT_TRUE(QuizTestHost::TopLevelDialogs().empty()) << "the main window takes its information windows with it";
    SetRandomClock(nullptr);
    QuizTestHost::Stop();
}

std::string QuizTest::Database(const std::string& name, const std::string& title, int pairs)
{
    const std::filesystem::path path = folder / name;
    WriteFile(path, DatabaseText(title, NumberedPairs(pairs)));
    return path.string();
}

void QuizTest::Command(UINT id)
{
    // The command id goes in the low word and BN_CLICKED in the high word; lParam is 0.
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
}

void QuizTest::Click(int id)
{
    dlg.GetDlgItem(id)->SendMessage(BM_CLICK);
}

int QuizTest::FocusId() const
{
    const CWnd* focus = CWnd::GetFocus();
    // Gives 0 when no window has the focus.
    return focus ? focus->GetDlgCtrlID() : 0;
}

std::vector<std::string> QuizTest::Options() const
{
    std::vector<std::string> texts;
    for (int id = IDC_OPTION1; id <= IDC_OPTION5; ++id)
        texts.push_back(Text(id).str());
    return texts;
}

std::vector<CWnd*> QuizTest::InfoWindows() const
{
    // An information window is the one dialog with the information text.
    std::vector<CWnd*> windows;
    // Keeps the host's order, oldest first.
    for (CWnd* window : QuizTestHost::TopLevelDialogs())
        if (window->GetDlgItem(IDC_INFO_TEXT))
            windows.push_back(window);
    return windows;
}

}  // namespace quiz_test
