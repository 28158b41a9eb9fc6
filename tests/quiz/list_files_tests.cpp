// Learners' own lists, as today's editors save them, through the quiz window:
// what the caption, the question, the candidates and the information window
// show. The same cases run on the model and on real windows.

#include <set>

#include "QuizTest.h"
#include "tests/quiz/ListFiles.h"
#include "text/ShownText.h"

namespace quiz_test {
namespace {

using list_files::ListCase;
using list_files::Ordered;

class ListFileTest : public QuizTest, public ::testing::WithParamInterface<ListCase> {
protected:
    std::u16string Shown(int id) const { return QuizTestHost::Shown(*dlg.GetDlgItem(id)); }
};

TEST_P(ListFileTest, ShowsTheListsCharacters)
{
    const ListCase& c = GetParam();
    const std::string path = (folder / "list.txt").string();
    WriteFile(path, c.bytes);
    QuizTestHost::ChooseFile(path);
    Command(ID_FILE_OPEN_DATABASE);

    EXPECT_EQ(QuizTestHost::Shown(dlg), Ordered(u"Wordloom 1.0 - [" + c.title + u"]"));
    // The question is the word of some pair k; the candidate in the right
    // slot is its meaning, and every other a meaning too.
    const std::u16string question = Shown(IDC_QUESTION);
    std::u16string k;
    for (char16_t digit = u'0'; digit < u'6'; ++digit)
        if (question == Ordered(c.word + u' ' + digit))
            k = std::u16string(1, digit);
    ASSERT_FALSE(k.empty()) << text::Utf8FromUtf16(question);
    std::set<std::u16string> meanings, candidates;
    for (char16_t digit = u'0'; digit < u'6'; ++digit)
        meanings.insert(Ordered(c.meaning + u' ' + digit));
    for (int id = IDC_OPTION1; id <= IDC_OPTION5; ++id) {
        const std::u16string option = Shown(id);
        EXPECT_EQ(meanings.count(option), 1u) << text::Utf8FromUtf16(option);
        candidates.insert(option);
    }
    EXPECT_EQ(candidates.size(), 5u);
    const int right = IDC_OPTION1 + dlg.GetCorrectSlot() - 1;
    EXPECT_EQ(Shown(right), Ordered(c.meaning + u' ' + k));

    ASSERT_EQ(InfoWindows().size(), 1u);
    CWnd& info = *InfoWindows()[0];
    EXPECT_EQ(QuizTestHost::Shown(info), Ordered(c.title));
    const std::u16string introduction = QuizTestHost::Shown(*info.GetDlgItem(IDC_INFO_TEXT));
    EXPECT_EQ(introduction.substr(0, introduction.find(u'\r')), Ordered(c.title));
    EXPECT_NE(introduction.find(u"\r\nintro 7\r\n"), std::u16string::npos);

    // The right pick is judged right, and the answer box shows the whole pair.
    Click(right);
    Command(IDC_GO);
    EXPECT_EQ(Text(IDC_RESULT), "YES! You got it!");
    EXPECT_EQ(Shown(IDC_ANSWER), Ordered(c.word + u' ' + k + u"\r\n" + c.meaning + u' ' + k));
}

// Names in scripts outside the system's code page, in a folder named so too.
TEST_F(QuizTest, ListsNamedInAnyScriptOpen)
{
    const std::filesystem::path lists = folder / std::filesystem::u8path("\xD0\xA1\xD0\xBB\xD0\xBE\xD0\xB2\xD0\xB0\xD1\x80\xD0\xB8");
    std::filesystem::create_directory(lists);
    const struct {
        const char* name;  // UTF-8
        const char* title;
    } names[] = {
        {"\xD1\x80\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9.txt", "Russian"},
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.txt", "Japanese"},
    };
    for (const auto& list : names) {
        const std::filesystem::path file = lists / std::filesystem::u8path(list.name);
        WriteFile(file, DatabaseText(list.title, NumberedPairs(6)));
        const std::string path = file.u8string();
        QuizTestHost::ChooseFile(path);
        Command(ID_FILE_OPEN_DATABASE);
        EXPECT_EQ(DatabasePath, path);
        EXPECT_EQ(Caption(), "Wordloom 1.0 - [" + std::string(list.title) + "]");
        EXPECT_EQ(Text(IDC_QUESTION).str().substr(0, 1), "w");
        Command(ID_FILE_CLOSE_DATABASE);
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, ListFileTest, ::testing::ValuesIn(list_files::ListCases()),
                         [](const ::testing::TestParamInfo<ListCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace quiz_test
