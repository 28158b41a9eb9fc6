// The seeded random learner over the whole program, on the window system of
// the build (learner_tests on our window model, learner_win32_tests on real
// windows under Win32): it clicks, types, chooses menu commands, answers or
// ignores modal boxes and edits the database files while the program runs,
// and checks the program after every action. A failure prints the seed and
// the shortest action list that still fails; such a list, one action a
// line, replays with
//     learner_tests --replay=<file>    (or WORDLOOM_LEARNER_REPLAY=<file>)
// and, once the fault is fixed, belongs in the table of kept paths
// (KeptPaths.cpp).
//
// The seed and the number of actions come from --seed= and --actions= or
// from WORDLOOM_LEARNER_SEED and WORDLOOM_LEARNER_ACTIONS.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/learner/HeapCounter.h"
#include "tests/learner/KeptPaths.h"
#include "tests/learner/LearnerRun.h"
#include "tests/support/ReadLines.h"

namespace {

// The live heap may move this much between the two marks: allocator
// bookkeeping and the few strings whose length depends on the last screen.
constexpr std::size_t kHeapSlack = 4 * 1024;
constexpr long kHeapMark = 1000;

std::uint32_t g_seed = 20261212;
long g_actions = WORDLOOM_LEARNER_ACTIONS;
std::string g_replay;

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

TEST(Learner, ReplaysOfKeptPaths)
{
    for (std::size_t i = 0; i < kKeptPathCount; ++i) {
        SCOPED_TRACE(kKeptPaths[i].path);
        RunPlan plan;
        plan.script = LinesOf(std::string(kKeptPaths[i].actions));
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
    RunPlan plan;
    plan.script = LinesOf(in);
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
