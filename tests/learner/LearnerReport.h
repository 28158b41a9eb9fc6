#pragma once

// What the learner's test and its replay tool print about a run: the tally,
// and for a failure the seed or file, what failed and the shortest action
// list that still fails.

#include <string>
#include <vector>

#include "tests/learner/LearnerRun.h"

std::string Joined(const std::vector<std::string>& lines);
void PrintTally(const Tally& tally);
// Writes the whole list of a failed run to learner-failure.txt in the
// current folder, shrinks it and returns the failure with the shortest list.
std::string DescribeFailure(const RunOutcome& outcome, const std::string& origin);
