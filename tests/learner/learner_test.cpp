// The seeded random learner over the whole program, on the window system of
// the build (learner_tests on our window model, learner_win32_tests on real
// windows under Win32): it clicks, types, chooses menu commands, answers or
// ignores modal boxes and edits the database files while the program runs,
// and checks the program after every action. A run passes only if it played
// all its actions, every command showed its effect to the judge at least
// once, and the live heap was measured at its mark and at its end. A failure
// prints the seed and the shortest action list that still fails; such a
// list, one action a line, replays with learner_replay <file> (on real
// windows learner_win32_replay.exe <file>) and, once the fault is fixed,
// belongs in the table of kept paths (KeptPaths.cpp).
//
// The seed and the number of actions come from --seed= and --actions= or
// from WORDLOOM_LEARNER_SEED and WORDLOOM_LEARNER_ACTIONS.

#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "tests/learner/HeapCounter.h"
#include "tests/learner/KeptPaths.h"
#include "tests/learner/LearnerReport.h"
#include "tests/learner/LearnerRun.h"
#include "tests/support/ReadLines.h"

namespace {

// The live heap may move this much between the two marks: allocator
// bookkeeping and the few strings whose length depends on the last screen.
constexpr std::size_t kHeapSlack = 4 * 1024;
constexpr long kHeapMark = 1000;

std::uint32_t g_seed = 20261212;
long g_actions = WORDLOOM_LEARNER_ACTIONS;

// Each count of the tally that some command of the program alone makes grow:
// were that command to do nothing, its count would stay at zero.
struct Effect {
    const char* what;
    long Tally::*count;
};
const Effect kEffects[] = {
    {"questions checked", &Tally::questions},
    {"questions asked by Next >>", &Tally::nextQuestions},
    {"questions asked meaning to word", &Tally::meaningToWordQuestions},
    {"options picked by their digit keys", &Tally::digitPicks},
    {"refusals to ask", &Tally::noQuestions},
    {"verdicts of GO!!", &Tally::verdicts},
    {"information windows", &Tally::infoWindows},
    {"usage texts", &Tally::usageWindows},
    {"lists opened by SAT100", &Tally::sat100Opens},
    {"lists opened by GRE1265", &Tally::greOpens},
    {"lists chosen in the Open dialog", &Tally::chosenOpens},
    {"lists closed", &Tally::closes},
    {"message boxes", &Tally::messageBoxes},
    {"Open dialogs", &Tally::fileDialogs},
    {"About boxes", &Tally::modalDialogs},
};

TEST(Learner, ProgramStaysRightThroughRandomActions)
{
    ASSERT_GT(g_actions, kHeapMark) << "a run of " << g_actions << " actions measures no growth of the heap";
    RunPlan plan;
    plan.seed = g_seed;
    plan.actions = g_actions;
    plan.heapMark = kHeapMark;
    const RunOutcome outcome = RunLearner(plan);
    std::printf("learner: seed %u, %ld actions, %ld runs of the program, %.1f s\n", plan.seed, outcome.actionsDone,
                outcome.programRuns, outcome.seconds);
    if (outcome.kind != RunOutcome::Kind::Passed) {
        ADD_FAILURE() << DescribeFailure(outcome, "seed " + std::to_string(plan.seed));
        return;
    }
    PrintTally(outcome.tally);
    // The two marks put every file back, and count as actions of their own.
    EXPECT_EQ(outcome.actionsDone, plan.actions + 1) << "the run stopped before its last action";
    for (const Effect& effect : kEffects)
        EXPECT_GT(outcome.tally.*effect.count, 0) << "no " << effect.what << " in the whole run";

    ASSERT_GT(outcome.heapMarkActions, 0) << "the heap was not measured at its mark";
    ASSERT_GT(outcome.heapEndActions, outcome.heapMarkActions) << "the heap was not measured at the end";
    std::printf("learner: live heap (%s) %zu bytes after %ld actions, %zu bytes after %ld\n", HeapMeasure(),
                outcome.heapAtMark, outcome.heapMarkActions, outcome.heapAtEnd, outcome.heapEndActions);
    const std::size_t growth = outcome.heapAtEnd > outcome.heapAtMark ? outcome.heapAtEnd - outcome.heapAtMark : 0;
    EXPECT_LE(growth, kHeapSlack) << "the heap grows with the number of actions";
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
    return RUN_ALL_TESTS();
}
