// The question line, the options and the result line over real Win32
// controls: statics draw an ellipsis where a long text is cut, and a
// tooltip, made once the dialog has painted, shows each control's whole
// text, following every change of it, while the program reads back the text
// it wrote.

#include "HandleMessages.h"
#include "QuizTest.h"

#include <commctrl.h>

#include <iterator>

namespace quiz_test {
namespace {

const int WholeTextControls[] = {IDC_QUESTION, IDC_OPTION1, IDC_OPTION2, IDC_OPTION3,
                                 IDC_OPTION4,  IDC_OPTION5, IDC_RESULT};

BOOL CALLBACK FindTooltip(HWND window, LPARAM found)
{
    char className[32] = {};
    GetClassNameA(window, className, sizeof className);
    if (lstrcmpiA(className, TOOLTIPS_CLASSA) == 0)
        *reinterpret_cast<HWND*>(found) = window;
    return TRUE;
}

class ClippedTextTest : public QuizTest {
protected:
    void SetUp() override
    {
        QuizTest::SetUp();
        ASSERT_TRUE(HandleMessagesUntil([this] { return Tooltip() != nullptr; })) << "the dialog owns a tooltip";
    }

    HWND Tooltip() const
    {
        HWND found = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), &FindTooltip, reinterpret_cast<LPARAM>(&found));
        return found && GetWindow(found, GW_OWNER) == dlg.m_hWnd ? found : nullptr;
    }

    // The text the tooltip shows for the control, or "(no tool)". Read in
    // wide characters: the ANSI TTM_GETTEXTA gave only the first 80 under Wine.
    std::string ToolText(int id) const
    {
        wchar_t text[512] = {};
        TOOLINFOW tool = {};
        tool.cbSize = sizeof tool;
        tool.hwnd = dlg.m_hWnd;
        tool.uId = reinterpret_cast<UINT_PTR>(dlg.GetDlgItem(id)->m_hWnd);
        if (!SendMessageW(Tooltip(), TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool)))
            return "(no tool)";
        tool.lpszText = text;
        SendMessageW(Tooltip(), TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
        char bytes[512] = {};
        WideCharToMultiByte(CP_ACP, 0, text, -1, bytes, sizeof bytes, nullptr, nullptr);
        return bytes;
    }
};

TEST_F(ClippedTextTest, StaticsDrawAnEllipsisAndButtonsKeepTheirKind)
{
    for (const int id : {IDC_QUESTION, IDC_RESULT}) {
        const DWORD style = dlg.GetDlgItem(id)->GetStyle();
        EXPECT_EQ(style & SS_ELLIPSISMASK, static_cast<DWORD>(SS_ENDELLIPSIS)) << id;
        EXPECT_EQ(style & SS_TYPEMASK, static_cast<DWORD>(SS_LEFT)) << id;
    }
    for (int id = IDC_OPTION1; id <= IDC_OPTION5; ++id)
        EXPECT_EQ(dlg.GetDlgItem(id)->GetStyle() & BS_TYPEMASK, static_cast<DWORD>(BS_AUTORADIOBUTTON)) << id;
}

TEST_F(ClippedTextTest, EachControlsToolFollowsItsTextWhichReadsBackWhole)
{
    EXPECT_EQ(SendMessageA(Tooltip(), TTM_GETTOOLCOUNT, 0, 0), static_cast<LRESULT>(std::size(WholeTextControls)));
    EXPECT_EQ(ToolText(IDC_QUESTION), "Please open a vocab list or database from the File Menu.");
    EXPECT_EQ(ToolText(IDC_GO), "(no tool)");

    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"a word far wider than its line",
         "antidisestablishmentarianism, floccinaucinihilipilification and pneumonoultramicroscopicsilicovolcanoconiosis"},
        {"ampersands kept as written", "R&D && more, written out at length to run past the end of the line"},
        {"a short text", "cat"},
        {"an empty text", ""},
    };
    for (const Case& c : cases)
        for (const int id : WholeTextControls) {
            dlg.SetDlgItemText(id, c.text.c_str());
            EXPECT_EQ(Text(id), c.text.c_str()) << c.what << " in " << id;
            EXPECT_EQ(ToolText(id), c.text) << c.what << " in " << id;
        }
}

TEST_F(ClippedTextTest, AQuestionsTextsReachTheTooltip)
{
    const std::string longMeaning(200, 'm');
    WriteFile(folder / "SAT100.TXT",
              DatabaseText("Long", {{"w0", longMeaning + "0"}, {"w1", longMeaning + "1"}, {"w2", longMeaning + "2"},
                                    {"w3", longMeaning + "3"}, {"w4", longMeaning + "4"}}));
    Command(IDC_SAT100);
    for (int id = IDC_OPTION1; id <= IDC_OPTION5; ++id) {
        EXPECT_EQ(Text(id).GetLength(), 201) << id;
        EXPECT_EQ(ToolText(id), Text(id).str()) << id;
    }
    EXPECT_EQ(ToolText(IDC_QUESTION), Text(IDC_QUESTION).str());
}

}  // namespace
}  // namespace quiz_test
