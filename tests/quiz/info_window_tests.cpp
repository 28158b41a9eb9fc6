// The information window and texts shown literally, driven through the
// model's dialog manager: keys, clicks and the close box.

#include "QuizTest.h"

#include "platform/headless/HeadlessHost.h"
#include "platform/model/DialogManager.h"
#include "platform/model/TopLevelWindows.h"
#include "platform/model/Window.h"
#include "auxiliary/UsageText.h"

namespace quiz_test {
namespace {

// Splits text on CRLF only, so a lone LF stays inside a line. A trailing CRLF gives a final empty
// element, and an empty text gives one empty line. For example, "a\r\nb\r\n" gives {"a", "b", ""}.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // start moves past the two-character separator each round. Whatever follows the last separator
    // is pushed after the loop.
    for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
        lines.push_back(text.substr(start, at - start));
    lines.push_back(text.substr(start));
    return lines;
}

// A shortcut to the headless host, which queues the file the Open dialog will return.
platform::HeadlessHost& host()
{
    return platform::Headless();
}

// Reads the text of the IDC_INFO_TEXT child. The pointer is used without a check, so the window
// passed in must have that child.
std::string InfoText(platform::Window& info)
{
    return info.ChildById(IDC_INFO_TEXT)->Text();
}

using InfoWindowTest = QuizTest;

TEST_F(InfoWindowTest, ShowsTheTitleAsCaptionAndTheFirstNineteenLines)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;  // the 19 lines shown
    };
    // The expected lines are the title, then intro 1 to 18, making 19 lines in all. The file's
    // pairs and any later lines must not appear.
    std::vector<std::string> longLines = {"Title"};
    for (int n = 1; n < 19; ++n)
        longLines.push_back("intro " + std::to_string(n));
    // The short file has only two lines. resize pads the list with empty strings up to 19, so the
    // window must still show 19 lines, the rest blank.
    std::vector<std::string> shortLines = {"Short", "second", "", ""};
    shortLines.resize(19);
    const Case cases[] = {
        {"long.txt", DatabaseText("Title", NumberedPairs(6)), longLines},
        {"short.txt", "Short\r\nsecond\r\n", shortLines},
    };
    // Each case opens through the Open dialog, which returns the queued path.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(folder / c.name, c.bytes);
        host().QueueFileChoice((folder / c.name).string());
        Command(ID_FILE_OPEN_DATABASE);
        // back() is the newest information window, the one this opening created.
        platform::Window& info = *InfoWindows().back()->m_hWnd;
        EXPECT_EQ(info.Text(), c.lines[0]);
        std::string expected;
        // Every expected line, blank ones included, ends in CRLF, so 19 lines give 19 separators.
        for (const std::string& line : c.lines)
            expected += line + "\r\n";
        EXPECT_EQ(InfoText(info), expected);
        EXPECT_TRUE(info.IsShown());
        EXPECT_EQ(info.Owner(), dlg.m_hWnd);
        EXPECT_EQ(platform::GetFocus(), info.ChildById(IDOK)) << "the new window has the focus on OK";
        // The information window is modeless: the quiz window stays enabled while it is shown.
        EXPECT_TRUE(dlg.IsWindowEnabled()) << "the main window stays usable";
        // Closing re-enables Open on the File menu, which the next case needs.
        Command(ID_FILE_CLOSE_DATABASE);
    }
}

TEST_F(InfoWindowTest, HowToUseShowsTheUsageTextWithOrWithoutADatabase)
{
    Command(ID_HELP_HOW_TO_USE);
    ASSERT_EQ(InfoWindows().size(), 1u);
    platform::Window& help = *InfoWindows()[0]->m_hWnd;
    EXPECT_EQ(help.Text(), "How do I use this program?");
    const std::string text = InfoText(help);
    EXPECT_EQ(text, UsageText().str());
    const std::vector<std::string> lines = Lines(text);
    // The text does not end in CRLF (this is checked below), so all 33 pieces are real lines and
    // none is an empty tail.
    ASSERT_EQ(lines.size(), 33u);
    EXPECT_EQ(lines[0], "This is a very simple applet program that allows you to manage simple 1-1");
    EXPECT_EQ(lines[2], "Avocabulary, physics-chemistry equation, as well as numbers and ");
    EXPECT_EQ(lines[19], "   but you may fill those lines with space) ");
    EXPECT_EQ(lines[25], "");
    EXPECT_EQ(lines[26], " ");
    EXPECT_EQ(lines[30], "");
    // The trailing comma and space are part of the expected text, so trimming lines would fail
    // here.
    EXPECT_EQ(lines[31].substr(lines[31].size() - 2), ", ");
    EXPECT_NE(text.substr(text.size() - 2), "\r\n");

    Database("SAT100.TXT", "SAT words", 6);
    Command(IDC_SAT100);
    Command(ID_HELP_HOW_TO_USE);
    // Three windows: the first help window, the information window from the opening, and the new
    // help window. Help opens whether or not a database is open, and the earlier windows stay.
    EXPECT_EQ(InfoWindows().size(), 3u);
    EXPECT_EQ(InfoWindows().back()->GetWindowText(), "How do I use this program?");
}

TEST_F(InfoWindowTest, AHiddenInformationWindowIsReleased)
{
    Database("SAT100.TXT", "SAT words", 6);
    // The 1000 rounds cycle through three ways of ending the window. A window left behind in any
    // round would make the count checks fail.
    for (int i = 0; i < 1000; ++i) {
        Command(IDC_SAT100);
        ASSERT_EQ(InfoWindows().size(), 1u);
        // The dialog's window handle is taken as the model window, so the model can click and
        // press keys on it directly.
        platform::Window& info = *InfoWindows()[0]->m_hWnd;
        // OK, Enter and Escape all end it; the object goes with its window.
        switch (i % 3) {
        case 0:
            platform::Click(*info.ChildById(IDOK));
            break;
        case 1:
            platform::PressKey(*info.ChildById(IDC_INFO_TEXT), platform::Key::Enter);
            break;
        default:
            platform::PressKey(info, platform::Key::Escape);
            break;
        }
        ASSERT_TRUE(InfoWindows().empty());
    }
    // After all rounds, the quiz window is the only top-level window left.
    EXPECT_EQ(platform::TopLevelWindows().size(), 1u);

    // The newest window released, the next one is made and released as usual.
    Command(ID_HELP_HOW_TO_USE);
    Command(ID_HELP_HOW_TO_USE);
    // The two help windows are ended newest first. A third is then made, and the count of one
    // shows that both earlier ones went away.
    platform::PressKey(*InfoWindows()[1]->m_hWnd, platform::Key::Escape);
    platform::PressKey(*InfoWindows()[0]->m_hWnd, platform::Key::Escape);
    Command(ID_HELP_HOW_TO_USE);
    EXPECT_EQ(InfoWindows().size(), 1u);
}

TEST_F(InfoWindowTest, AnInformationWindowHasNoCloseBox)
{
    Command(ID_HELP_HOW_TO_USE);
    // The close-box press is expected to fail, and the window stays, so the count remains one.
    EXPECT_FALSE(platform::PressCloseBox(*InfoWindows()[0]->m_hWnd));
    EXPECT_EQ(InfoWindows().size(), 1u);
}

using LiteralTextTest = QuizTest;

TEST_F(LiteralTextTest, DatabaseTextsAreShownExactlyAsStored)
{
    std::vector<Pair> pairs = NumberedPairs(6);
    for (Pair& p : pairs) {
        // Ampersands and tag-like text in every word and meaning check that the texts are shown
        // literally, not read as mnemonics or markup.
        p.word = "R&D " + p.word;
        p.meaning = "<b>" + p.meaning + "</b> & co";
    }
    WriteFile(folder / "SAT100.TXT", DatabaseText("Tom & Jerry", pairs));
    Command(IDC_SAT100);
    EXPECT_EQ(Caption(), "Wordloom 1.0 - [Tom & Jerry]");
    EXPECT_EQ(Text(IDC_QUESTION).str().substr(0, 5), "R&D w");
    for (const std::string& option : Options())
        EXPECT_EQ(option.substr(0, 4), "<b>m");

    // The ampersand is no mnemonic: Alt+D selects nothing.
    platform::SetFocus(dlg.GetDlgItem(IDCANCEL)->m_hWnd);
    // With the focus on Quit, Alt+D could select an option only if the ampersand in "R&D" were
    // taken as a mnemonic.
    platform::PressCharacter(*dlg.m_hWnd, 'd', platform::Modifiers::Alt);
    for (int id = IDC_OPTION1; id <= IDC_OPTION5; ++id)
        EXPECT_FALSE(Checked(id));
}

}  // namespace
}  // namespace quiz_test
