/*
 * Turns a learner run into text. Joined ends each line with a newline, and PrintTally prints every
 * counter on one line. DescribeFailure saves the full failing list, then shrinks it and returns
 * the message with the shortest list.
 */
#include "tests/learner/LearnerReport.h"

#include <cstdio>
#include <fstream>

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    // {"a","b"} gives "a\nb\n"; an empty list gives an empty string.
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

void PrintTally(const Tally& t)
{
    std::printf("learner: checked %ld questions (%ld from Next >>, %ld meaning to word), %ld refusals to ask, "
                "%ld verdicts, %ld information windows (%ld usage texts); opened SAT100 %ld times, GRE1265 %ld, "
                "a chosen file %ld, closed %ld; met %ld message boxes, %ld Open dialogs, %ld About boxes, "
                "up to %ld boxes open at once; %ld options picked by their digit keys\n",
                t.questions, t.nextQuestions, t.meaningToWordQuestions, t.noQuestions, t.verdicts, t.infoWindows,
                t.usageWindows, t.sat100Opens, t.greOpens, t.chosenOpens, t.closes, t.messageBoxes, t.fileDialogs,
                t.modalDialogs, t.deepestNesting, t.digitPicks);
}

std::string DescribeFailure(const RunOutcome& outcome, const std::string& origin)
{
    const std::string whole = "learner-failure.txt";
    // The temporary stream writes and closes within this statement, overwriting any earlier file.
    // Its first line is a note beginning with #, like the log's program-start notes.
    std::ofstream(whole) << "# " << origin << ": " << outcome.message << "\n" << Joined(outcome.log);
    std::printf("learner: %s failed: %s\nlearner: the whole list is in %s; shrinking its %zu actions...\n",
                origin.c_str(), outcome.message.c_str(), whole.c_str(), outcome.log.size());
    // Flushed so that these lines appear before the shrink, which replays the list many times.
    std::fflush(stdout);
    const std::vector<std::string> shortest = Shrink(outcome);
    return origin + ": " + outcome.message + "\nThe shortest action list that still fails (" +
           std::to_string(shortest.size()) + " actions):\n" + Joined(shortest);
}
