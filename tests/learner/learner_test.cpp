// The seeded random learner over the whole program, on the window system of
// the build (learner_tests on our window model, learner_win32_tests on real
// windows under Win32): it clicks, types, chooses menu commands, answers or
// ignores modal boxes and edits the database files while the program runs,
// and checks the program after every action. A failure prints the seed and
// the shortest action list that still fails; such a list, one action a
// line, replays with
//     learner_tests --replay=<file>    (or WORDLOOM_LEARNER_REPLAY=<file>)
// and, once the fault is fixed, belongs in the table of kept paths below.
//
// The seed and the number of actions come from --seed= and --actions= or
// from WORDLOOM_LEARNER_SEED and WORDLOOM_LEARNER_ACTIONS.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/learner/HeapCounter.h"
#include "tests/learner/LearnerRun.h"

namespace {

// The live heap may move this much between the two marks: allocator
// bookkeeping and the few strings whose length depends on the last screen.
constexpr std::size_t kHeapSlack = 4 * 1024;
constexpr long kHeapMark = 1000;

std::uint32_t g_seed = 20261212;
long g_actions = WORDLOOM_LEARNER_ACTIONS;
std::string g_replay;

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

void PrintTally(const Tally& t)
{
    std::printf("learner: checked %ld questions, %ld refusals to ask, %ld verdicts, %ld information windows; "
                "met %ld message boxes, %ld Open dialogs, %ld About boxes, up to %ld boxes open at once\n",
                t.questions, t.noQuestions, t.verdicts, t.infoWindows, t.messageBoxes, t.fileDialogs, t.modalDialogs,
                t.deepestNesting);
}

// On failure: the seed, what failed, and the shortest list that still fails.
// The whole list goes to a file in the current folder first.
void ReportFailure(const RunOutcome& outcome, const std::string& origin)
{
    const std::string whole = "learner-failure.txt";
    std::ofstream(whole) << "# " << origin << ": " << outcome.message << "\n" << Joined(outcome.log);
    std::printf("learner: %s failed: %s\nlearner: the whole list is in %s; shrinking its %zu actions...\n",
                origin.c_str(), outcome.message.c_str(), whole.c_str(), outcome.log.size());
    std::fflush(stdout);
    const std::vector<std::string> shortest = Shrink(outcome);
    ADD_FAILURE() << origin << ": " << outcome.message << "\nThe shortest action list that still fails ("
                  << shortest.size() << " actions):\n"
                  << Joined(shortest);
}

TEST(Learner, ProgramStaysRightThroughRandomActions)
{
    RunPlan plan;
    plan.seed = g_seed;
    plan.actions = g_actions;
    plan.heapMark = g_actions > kHeapMark ? kHeapMark : 0;
    const RunOutcome outcome = RunLearner(plan);
    std::printf("learner: seed %u, %ld actions, %ld runs of the program, %.1f s\n", plan.seed, outcome.actionsDone,
                outcome.programRuns, outcome.seconds);
    if (outcome.kind != RunOutcome::Kind::Passed) {
        ReportFailure(outcome, "seed " + std::to_string(plan.seed));
        return;
    }
    PrintTally(outcome.tally);
    if (plan.heapMark > 0) {
        std::printf("learner: live heap (%s) %zu bytes after %ld actions, %zu bytes after %ld\n", HeapMeasure(),
                    outcome.heapAtMark, outcome.heapMarkActions, outcome.heapAtEnd, outcome.actionsDone);
        const std::size_t growth = outcome.heapAtEnd > outcome.heapAtMark ? outcome.heapAtEnd - outcome.heapAtMark : 0;
        EXPECT_LE(growth, kHeapSlack) << "the heap grows with the number of actions";
    }
}

// Action lists, one action a line, each replayed from a fresh program: paths
// that the learner found worth keeping, written so that a reader can follow
// them. The main window's controls by position: 0 Quit, 2 Word to Meaning,
// 3 Meaning to Word, 6 to 10 the options, 14 GO!!, 15 Next >>, 17 SAT100,
// 18 GRE1265.
struct Replay {
    const char* path;
    const char* actions;
};

const Replay kReplays[] = {
    {"the main window ignores clicks, menus and keys while the no-selection box is open",
     "click main 17\nclick main 14\nclick main 18\nmenu 32772\nclick main 7\nkey escape\nalt q\n"
     "sysmenu main 16\nclosebox main\nanswer ok\nclick main 7\nclick main 14\n"},
    {"F1 in the About box, and the About box ended while the help message is open",
     "menu 32777\nkey f1\nclick about 3\nkey enter\nanswer ok\nmenu 32777\nclosebox about\n"},
    {"the database deleted, replaced by a folder and restored between questions",
     "click main 17\nedit delete\nclick main 15\nedit folder\nclick main 15\nedit restore\nclick main 15\n"
     "click main 9\nclick main 14\nedit shrink 3\nclick main 15\nedit grow 40\nclick main 15\n"},
    {"an information window closed while the Open dialog is open, then the dialog cancelled",
     "menu 32776\nclick main 17\nmenu 32772\nmenu 32771\nclick info:1 0\nkey escape\nanswer cancel\n"
     "menu 32771\nedit garbage 7\nanswer drill.txt\nedit grow 12\nclick main 15\n"},
    {"Enter on an option ends the program, and the next program starts closed",
     "click main 18\nclick main 8\nkey enter\nkey tab\nkey space\nmenu 32772\nclick main 15\n"},
    {"the direction switched by its button, its menu item and Alt+W around a question",
     "click main 3\nclick main 17\nmenu 32774\nclick main 6\nclick main 14\nalt w\nkey down\nclick main 15\n"
     "menu 32775\nkey up\nclick main 10\nclick main 14\n"},
};

TEST(Learner, ReplaysOfKeptPaths)
{
    for (const Replay& replay : kReplays) {
        SCOPED_TRACE(replay.path);
        RunPlan plan;
        plan.script = SplitLines(replay.actions);
        const RunOutcome outcome = RunLearner(plan);
        EXPECT_EQ(outcome.kind, RunOutcome::Kind::Passed) << outcome.message;
        EXPECT_EQ(outcome.actionsDone, static_cast<long>(plan.script.size()));
    }
}

TEST(Learner, ReplayOfAGivenList)
{
    if (g_replay.empty())
        GTEST_SKIP() << "no list given (--replay=<file> or WORDLOOM_LEARNER_REPLAY)";
    std::ifstream in(g_replay);
    ASSERT_TRUE(in) << "cannot read " << g_replay;
    std::ostringstream text;
    text << in.rdbuf();
    RunPlan plan;
    plan.script = SplitLines(text.str());
    const RunOutcome outcome = RunLearner(plan);
    std::printf("learner: replayed %ld actions in %.1f s\n", outcome.actionsDone, outcome.seconds);
    PrintTally(outcome.tally);
    if (outcome.kind != RunOutcome::Kind::Passed)
        ReportFailure(outcome, g_replay);
}

const char* Setting(int argc, char** argv, const std::string& option, const char* variable)
{
    const std::string prefix = "--" + option + "=";
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).compare(0, prefix.size(), prefix) == 0)
            return argv[i] + prefix.size();
    return std::getenv(variable);
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (const char* seed = Setting(argc, argv, "seed", "WORDLOOM_LEARNER_SEED"))
        g_seed = static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10));
    if (const char* actions = Setting(argc, argv, "actions", "WORDLOOM_LEARNER_ACTIONS"))
        g_actions = std::strtol(actions, nullptr, 10);
    if (const char* replay = Setting(argc, argv, "replay", "WORDLOOM_LEARNER_REPLAY"))
        g_replay = replay;
    return RUN_ALL_TESTS();
}
