// Replays an action list, one action a line, such as the shortest list a
// failed learner run printed, and reports the outcome the same way:
//     learner_replay <file>          (on our window model)
//     learner_win32_replay.exe <file> (on real windows)
// Exits with 0 when the program stayed right through every action.

#include <cstdio>
#include <fstream>

#include "tests/learner/LearnerReport.h"
#include "tests/support/ReadLines.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <action list>\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    RunPlan plan;
    plan.script = LinesOf(in);
    const RunOutcome outcome = RunLearner(plan);
    std::printf("learner: replayed %ld actions in %.1f s\n", outcome.actionsDone, outcome.seconds);
    PrintTally(outcome.tally);
    if (outcome.kind != RunOutcome::Kind::Passed) {
        std::printf("%s", DescribeFailure(outcome, argv[1]).c_str());
        return 1;
    }
    std::printf("learner: the program stayed right\n");
    return 0;
}
