// The quiz window: its start-up state, opening and closing databases, the
// direction of the drill, asking and judging questions. These tests use the
// framework's calls only and run on every version of it.

#include <algorithm>

#include "QuizTest.h"

namespace quiz_test {
namespace {

// The question text of the closed state, used both at start-up and after a cancelled Open.
const char* const ClosedQuestion = "Please open a vocab list or database from the File Menu.";

// index[0] is the pair being asked, and index[1] to index[4] are the other pairs drawn for the
// options. slot is the 1-based position of the right answer, from 1 to 5.
struct Question {
    int32_t index[5];
    int32_t slot;
};

// What the window must ask right after it seeds the generator with `seed`.
Question ExpectedQuestion(const std::string& path, uint32_t seed)
{
    // DatabasePath is pointed at path only for the draw and then restored, so the prediction
    // leaves the path that the window and later checks see unchanged.
    const std::string saved = DatabasePath;
    DatabasePath = path;
    Question q{};
    // The five indices are drawn before the slot. The tests expect the window to follow this same
    // order after seeding. For example, RandomBelow returning 0 gives slot 1.
    SeedRandom(seed);
    EXPECT_EQ(DrawPairIndices(q.index[0], q.index[1], q.index[2], q.index[3], q.index[4]), DrawResult::Drawn);
    q.slot = RandomBelow(5) + 1;
    DatabasePath = saved;
    return q;
}

// The texts the tests expect for pair k of a numbered list: word "w3" and meaning "m3" for k = 3.
std::string W(int k) { return "w" + std::to_string(k); }
std::string M(int k) { return "m" + std::to_string(k); }

class QuizWindowTest : public QuizTest {
protected:
    // The caption, texts and buttons of the closed state.
    void ExpectClosedTexts()
    {
        EXPECT_EQ(Caption(), "Wordloom 1.0");
        EXPECT_EQ(Text(IDC_QUESTION), ClosedQuestion);
        EXPECT_EQ(Text(IDC_RESULT), "Don't know.");
        EXPECT_EQ(Text(IDC_ANSWER), "");
        EXPECT_FALSE(Enabled(IDC_GO));
        EXPECT_FALSE(Enabled(IDC_NEXT));
    }
};

TEST_F(QuizWindowTest, StartsClosedWithWordToMeaningMarked)
{
    ExpectClosedTexts();
    for (int id = IDC_OPTION1; id <= IDC_OPTION5; ++id)
        EXPECT_FALSE(Visible(id)) << id;
    EXPECT_EQ(MenuState(ID_FILE_OPEN_DATABASE), MF_ENABLED);
    EXPECT_EQ(MenuState(ID_FILE_CLOSE_DATABASE), MF_GRAYED);
    EXPECT_EQ(MenuState(ID_SET_WORD_TO_MEANING), MF_CHECKED | MFT_RADIOCHECK);
    EXPECT_EQ(MenuState(ID_SET_MEANING_TO_WORD), 0u);
    EXPECT_TRUE(Checked(IDC_WORD_TO_MEANING));
    EXPECT_FALSE(Checked(IDC_MEANING_TO_WORD));
    // The focus starts on Quit, so Enter at start-up does not act on an option.
    EXPECT_EQ(FocusId(), IDCANCEL) << "the focus starts on Quit";
    EXPECT_TRUE(InfoWindows().empty());
}

TEST_F(QuizWindowTest, OpeningAChosenFileShowsItsTitleIntroductionAndAQuestion)
{
    const std::string path = Database("verbs.txt", "French verbs", 8);
    QuizTestHost::ChooseFile(path);
    Command(ID_FILE_OPEN_DATABASE);

    EXPECT_EQ(DatabasePath, path);
    EXPECT_EQ(Caption(), "Wordloom 1.0 - [French verbs]");
    EXPECT_TRUE(Enabled(IDC_GO));
    EXPECT_TRUE(Enabled(IDC_NEXT));
    EXPECT_EQ(MenuState(ID_FILE_OPEN_DATABASE), MF_GRAYED);
    EXPECT_EQ(MenuState(ID_FILE_CLOSE_DATABASE), MF_ENABLED);
    for (int id = IDC_OPTION1; id <= IDC_OPTION5; ++id) {
        EXPECT_TRUE(Visible(id)) << id;
        EXPECT_FALSE(Checked(id)) << id;
    }
    // The window seeds from g_clock, as the tests below show by setting it. 1000 is the seed these
    // tests expect when they leave the clock unchanged.
    const Question q = ExpectedQuestion(path, 1000);
    EXPECT_EQ(Text(IDC_QUESTION), W(q.index[0]));
    // Options() is zero-based, so the right meaning sits at slot minus one.
    EXPECT_EQ(Options()[q.slot - 1], M(q.index[0]));
    EXPECT_EQ(dlg.GetCorrectSlot(), q.slot);
    ASSERT_EQ(InfoWindows().size(), 1u);
    EXPECT_EQ(InfoWindows()[0]->GetWindowText(), "French verbs");
}

TEST_F(QuizWindowTest, CancellingTheOpenDialogEmptiesThePathAndChangesNothingElse)
{
    // A stale path set first shows that cancelling clears it instead of keeping it.
    DatabasePath = "earlier.txt";
    QuizTestHost::CancelFile();
    Command(ID_FILE_OPEN_DATABASE);
    EXPECT_EQ(DatabasePath, "");
    EXPECT_EQ(Caption(), "Wordloom 1.0");
    EXPECT_EQ(Text(IDC_QUESTION), ClosedQuestion);
    EXPECT_FALSE(Enabled(IDC_GO));
    EXPECT_EQ(MenuState(ID_FILE_OPEN_DATABASE), MF_ENABLED);
    EXPECT_EQ(MenuState(ID_FILE_CLOSE_DATABASE), MF_GRAYED);
    EXPECT_TRUE(InfoWindows().empty());
}

TEST_F(QuizWindowTest, PreloadedDatabasesOpenByTheirNamesEvenOverAnOpenOne)
{
    Database("SAT100.TXT", "SAT words", 10);
    Database("GRE.TXT", "GRE words", 12);
    Command(IDC_SAT100);
    // The preloaded command opens by the bare file name, with no folder part.
    EXPECT_EQ(DatabasePath, "SAT100.TXT");
    EXPECT_EQ(Caption(), "Wordloom 1.0 - [SAT words]");

    dlg.CheckDlgButton(IDC_OPTION1 + dlg.GetCorrectSlot() - 1, BST_CHECKED);
    Command(IDC_GO);
    const CString verdict = Text(IDC_RESULT);
    const CString answer = Text(IDC_ANSWER);
    EXPECT_EQ(verdict, "YES! You got it!");

    // A second preloaded command replaces the open database without a Close in between.
    Command(IDC_GRE1265);
    EXPECT_EQ(DatabasePath, "GRE.TXT");
    EXPECT_EQ(Caption(), "Wordloom 1.0 - [GRE words]");
    EXPECT_EQ(InfoWindows().size(), 2u) << "a second information window";
    EXPECT_EQ(Text(IDC_RESULT), verdict) << "the last verdict stays";
    EXPECT_EQ(Text(IDC_ANSWER), answer);
    // The clock is unchanged, so the seed is still 1000. The database differs, so the prediction
    // draws from GRE.TXT.
    const Question q = ExpectedQuestion("GRE.TXT", 1000);
    EXPECT_EQ(Text(IDC_QUESTION), W(q.index[0]));
}

TEST_F(QuizWindowTest, ClosingResetsTheWindowAndOpeningAgainAsksAfresh)
{
    Database("SAT100.TXT", "SAT words", 10);
    Command(IDC_SAT100);
    dlg.CheckDlgButton(IDC_OPTION2, BST_CHECKED);
    Command(IDC_GO);

    Command(ID_FILE_CLOSE_DATABASE);
    ExpectClosedTexts();
    EXPECT_EQ(MenuState(ID_FILE_OPEN_DATABASE), MF_ENABLED);
    EXPECT_EQ(MenuState(ID_FILE_CLOSE_DATABASE), MF_GRAYED);
    for (int id = IDC_OPTION1; id <= IDC_OPTION5; ++id)
        EXPECT_FALSE(Visible(id));
    // Close hides the options and resets the texts but keeps DatabasePath and the information
    // window.
    EXPECT_EQ(DatabasePath, "SAT100.TXT") << "closing keeps the path";
    EXPECT_EQ(InfoWindows().size(), 1u) << "and leaves the information window alone";

    // Moving the clock makes the reopening seed with 2000, which the prediction repeats.
    g_clock = 2000;
    Command(IDC_SAT100);
    const Question q = ExpectedQuestion("SAT100.TXT", 2000);
    EXPECT_EQ(Text(IDC_QUESTION), W(q.index[0]));
    for (int id = IDC_OPTION1; id <= IDC_OPTION5; ++id) {
        EXPECT_TRUE(Visible(id));
        EXPECT_FALSE(Checked(id)) << "hidden options kept their check; the new question clears it";
    }
}

TEST_F(QuizWindowTest, TheDirectionChangesTheMarksAtOnceAndTheQuestionAtTheNextNext)
{
    Database("SAT100.TXT", "SAT words", 10);
    Command(IDC_SAT100);
    const CString question = Text(IDC_QUESTION);
    const std::vector<std::string> options = Options();

    struct Case {
        UINT command;
        bool meaningToWord;
    };
    // Menu items and radio buttons are used in turn, so each route must update both the menu marks
    // and the radio buttons.
    const Case cases[] = {
        {ID_SET_MEANING_TO_WORD, true},
        {IDC_WORD_TO_MEANING, false},
        {IDC_MEANING_TO_WORD, true},
        {ID_SET_WORD_TO_MEANING, false},
        {ID_SET_MEANING_TO_WORD, true},
    };
    for (const Case& c : cases) {
        Command(c.command);
        EXPECT_EQ(Checked(IDC_MEANING_TO_WORD), c.meaningToWord) << c.command;
        EXPECT_EQ(Checked(IDC_WORD_TO_MEANING), !c.meaningToWord) << c.command;
        // The other item loses its mark; whether it keeps the radio type
        // differs between window systems (see model_only_tests.cpp).
        const UINT marked = c.meaningToWord ? ID_SET_MEANING_TO_WORD : ID_SET_WORD_TO_MEANING;
        const UINT unmarked = c.meaningToWord ? ID_SET_WORD_TO_MEANING : ID_SET_MEANING_TO_WORD;
        EXPECT_EQ(MenuState(marked), static_cast<UINT>(MF_CHECKED | MFT_RADIOCHECK)) << c.command;
        // Only the checked bit is tested on the unmarked item, because its radio type may remain.
        EXPECT_EQ(MenuState(unmarked) & MF_CHECKED, 0u) << c.command;
        EXPECT_EQ(Text(IDC_QUESTION), question) << "the question on screen stays";
        EXPECT_EQ(Options(), options);
    }
    // Judging does not depend on the direction: the answer box shows word, then meaning.
    dlg.CheckDlgButton(IDC_OPTION1 + dlg.GetCorrectSlot() - 1, BST_CHECKED);
    Command(IDC_GO);
    EXPECT_EQ(Text(IDC_RESULT), "YES! You got it!");
    // The question was asked word to meaning, so it is a word "wK". The answer is that word, CRLF,
    // then "mK", for example "w3\r\nm3". Changing the direction did not affect the judgement.
    EXPECT_EQ(Text(IDC_ANSWER), question + "\r\nm" + question.str().substr(1));

    Command(IDC_NEXT);
    // The last case set meaning to word, and the next question now asks in that direction.
    EXPECT_EQ(Text(IDC_QUESTION).str().front(), 'm') << "now a meaning is asked";
    for (const std::string& option : Options())
        EXPECT_EQ(option.front(), 'w');
}

TEST_F(QuizWindowTest, ADirectionChosenWhileClosedAppliesToTheFirstQuestion)
{
    Database("SAT100.TXT", "SAT words", 10);
    Command(ID_SET_MEANING_TO_WORD);
    EXPECT_TRUE(Checked(IDC_MEANING_TO_WORD));
    Command(IDC_SAT100);
    // The direction was chosen before opening, so the very first question asks the meaning "mK"
    // and the right option is the word "wK".
    const Question q = ExpectedQuestion("SAT100.TXT", 1000);
    EXPECT_EQ(Text(IDC_QUESTION), M(q.index[0]));
    EXPECT_EQ(Options()[q.slot - 1], W(q.index[0]));
}

TEST_F(QuizWindowTest, GoWithoutASelectionWarnsAndChangesNothing)
{
    Database("SAT100.TXT", "SAT words", 10);
    Command(IDC_SAT100);
    const CString question = Text(IDC_QUESTION);
    // Go with nothing selected brings up a warning owned by the quiz window and leaves the
    // verdict, answer and question unchanged.
    Command(IDC_GO);
    ASSERT_EQ(QuizTestHost::MessageBoxes().size(), 1u);
    const MessageBoxSeen box = QuizTestHost::MessageBoxes()[0];
    EXPECT_EQ(box.text, "You must make a selection before checking the answer");
    EXPECT_EQ(box.caption, "Sorry!");
    EXPECT_EQ(box.owner, dlg.m_hWnd);
    EXPECT_EQ(Text(IDC_RESULT), "Don't know.");
    EXPECT_EQ(Text(IDC_ANSWER), "");
    EXPECT_EQ(Text(IDC_QUESTION), question);
}

TEST_F(QuizWindowTest, GoJudgesTheSelectionOfTheMomentAndShowsTheWholePair)
{
    Database("SAT100.TXT", "SAT words", 10);
    Command(IDC_SAT100);
    const int right = dlg.GetCorrectSlot();
    // The slot after the right one, wrapping 5 to 1, so it is always a wrong slot.
    const int wrong = right % 5 + 1;
    const std::string word = Text(IDC_QUESTION).str();
    // The expected answer: the word, CRLF, then the meaning made by replacing the leading "w" with
    // "m".
    const std::string pair = word + "\r\nm" + word.substr(1);

    Click(IDC_OPTION1 + wrong - 1);
    Command(IDC_GO);
    EXPECT_EQ(Text(IDC_RESULT), "No! Correct answer is:");
    EXPECT_EQ(Text(IDC_ANSWER), pair);

    Click(IDC_OPTION1 + right - 1);
    EXPECT_FALSE(Checked(IDC_OPTION1 + wrong - 1)) << "the options are one radio group";
    Command(IDC_GO);
    EXPECT_EQ(Text(IDC_RESULT), "YES! You got it!");
    EXPECT_EQ(Text(IDC_ANSWER), pair);

    // Next asks anew without a judgement, and leaves the last verdict standing.
    Command(IDC_NEXT);
    // Two Next commands with no Go between them: each clears the selection, and the last verdict
    // and answer stay on screen.
    Command(IDC_NEXT);
    for (int id = IDC_OPTION1; id <= IDC_OPTION5; ++id)
        EXPECT_FALSE(Checked(id));
    EXPECT_EQ(Text(IDC_RESULT), "YES! You got it!");
    EXPECT_EQ(Text(IDC_ANSWER), pair);
}

TEST_F(QuizWindowTest, TheRightAnswerTakesItsSlotAndTheOthersFillTheRestInDrawOrder)
{
    // Thirty pairs give the search below many possible draws.
    const std::string path = Database("SAT100.TXT", "SAT words", 30);
    for (int32_t wanted = 1; wanted <= 5; ++wanted) {
        // Tries seeds upward until the predicted right slot is the one wanted. Each slot from 1 to
        // 5 is tested once, in both directions.
        uint32_t seed = 1;
        while (ExpectedQuestion(path, seed).slot != wanted)
            ++seed;
        const Question q = ExpectedQuestion(path, seed);
        for (const bool meaningToWord : {false, true}) {
            SCOPED_TRACE("slot " + std::to_string(wanted) + (meaningToWord ? ", meaning to word" : ""));
            Command(meaningToWord ? ID_SET_MEANING_TO_WORD : ID_SET_WORD_TO_MEANING);
            // The window seeds from the clock, so setting the clock to the chosen seed reproduces
            // q on the next opening.
            g_clock = static_cast<std::time_t>(seed);
            Command(IDC_SAT100);
            // Meaning to word shows words as options. Otherwise the options are meanings.
            auto shown = [&](int k) { return meaningToWord ? W(k) : M(k); };
            std::vector<std::string> expected;
            // other walks index[1] to index[4] in draw order, filling every slot except the wanted
            // one. For wanted 2, the slots hold q.index[1], q.index[0], q.index[2], q.index[3] and
            // q.index[4].
            int other = 1;
            for (int slot = 1; slot <= 5; ++slot)
                expected.push_back(shown(slot == wanted ? q.index[0] : q.index[other++]));
            EXPECT_EQ(Text(IDC_QUESTION), meaningToWord ? M(q.index[0]) : W(q.index[0]));
            EXPECT_EQ(Options(), expected);
            EXPECT_EQ(dlg.GetCorrectSlot(), wanted);
        }
    }
}

// A list may give two words one meaning, or one word two meanings. When the
// question's twin shows among the options, picking it is right too.
TEST_F(QuizWindowTest, APickThatShowsTheRightAnswersTextIsRight)
{
    // Pairs 0 and 1 share the meaning "large", and pairs 2 and 3 share the word "bat". Pairs 4 to
    // 9 are plain numbered pairs.
    std::vector<Pair> pairs = {{"big", "large"}, {"huge", "large"}, {"bat", "club"}, {"bat", "animal"}};
    for (int k = 4; k < 10; ++k)
        pairs.push_back({W(k), M(k)});
    WriteFile(folder / "SAT100.TXT", DatabaseText("Twins", pairs));
    struct Case {
        UINT direction;
        int32_t twins[2];   // the pairs whose shown sides are equal
        const char* shown;  // that side
    };
    const Case cases[] = {
        {ID_SET_WORD_TO_MEANING, {0, 1}, "large"},
        {ID_SET_MEANING_TO_WORD, {2, 3}, "bat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // A clock whose question asks one twin and draws the other among the options.
        auto isTwin = [&](int32_t k) { return k == c.twins[0] || k == c.twins[1]; };
        uint32_t seed = 1;
        for (;; ++seed) {
            const Question q = ExpectedQuestion("SAT100.TXT", seed);
            // Stops at the first seed whose asked pair is a twin and whose four other drawn pairs
            // include a twin as well.
            if (isTwin(q.index[0]) && std::any_of(q.index + 1, q.index + 5, isTwin))
                break;
        }
        Command(c.direction);
        g_clock = static_cast<std::time_t>(seed);
        Command(IDC_SAT100);
        const int right = dlg.GetCorrectSlot();
        const std::vector<std::string> options = Options();
        int twin = 0;
        int other = 0;
        // Each wrong slot goes into twin if it shows the same text as the right answer, and into
        // other if not. If several slots match, the last one wins.
        for (int slot = 1; slot <= 5; ++slot)
            if (slot != right)
                (options[slot - 1] == c.shown ? twin : other) = slot;
        // The right slot itself must show the shared text.
        ASSERT_EQ(options[right - 1], c.shown);
        ASSERT_NE(twin, 0) << "the twin is among the options";
        const Question q = ExpectedQuestion("SAT100.TXT", seed);
        // The answer box shows the asked pair, word then meaning, even when the twin was picked.
        const std::string answer = pairs[q.index[0]].word + "\r\n" + pairs[q.index[0]].meaning;

        Click(IDC_OPTION1 + twin - 1);
        Command(IDC_GO);
        EXPECT_EQ(Text(IDC_RESULT), "YES! You got it!");
        EXPECT_EQ(Text(IDC_ANSWER), answer);

        Click(IDC_OPTION1 + other - 1);
        Command(IDC_GO);
        EXPECT_EQ(Text(IDC_RESULT), "No! Correct answer is:");

        // The options on screen decide, whatever direction is chosen since.
        Command(c.direction == ID_SET_WORD_TO_MEANING ? ID_SET_MEANING_TO_WORD : ID_SET_WORD_TO_MEANING);
        Click(IDC_OPTION1 + twin - 1);
        Command(IDC_GO);
        EXPECT_EQ(Text(IDC_RESULT), "YES! You got it!");
        EXPECT_EQ(Text(IDC_ANSWER), answer);
    }
}

TEST_F(QuizWindowTest, TwoOpeningsInTheSameSecondAskTheSameQuestions)
{
    Database("SAT100.TXT", "SAT words", 40);
    // Opens the database and records four questions, each with its options, calling Next after
    // each one.
    auto session = [&] {
        std::vector<std::vector<std::string>> asked;
        Command(IDC_SAT100);
        for (int i = 0; i < 4; ++i) {
            std::vector<std::string> q = Options();
            q.push_back(Text(IDC_QUESTION).str());
            asked.push_back(q);
            Command(IDC_NEXT);
        }
        return asked;
    };
    const auto first = session();
    // Same clock, same seed, so two sessions in the same second ask identical questions in
    // identical order.
    EXPECT_EQ(session(), first);
    g_clock += 1;
    // One second later the seed differs, and the test expects a different series of questions.
    EXPECT_NE(session(), first);
}

}  // namespace
}  // namespace quiz_test
