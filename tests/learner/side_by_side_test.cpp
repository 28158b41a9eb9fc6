// The same actions on our window model and on real windows under Win32,
// compared screen by screen: every control's text, visibility, enabled
// state and check, the captions, the menu states, the owners and the focus. The model's
// runs are written down first by learner_model_screens (a seeded random run
// and the comparable kept paths); this plays their actions here. A
// difference is a fault of one of the two: the failure shows both screens
// and the actions that led there.

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/learner/LearnerRun.h"
#include "tests/learner/ScreenLog.h"

namespace {

std::vector<ScreenLog> ModelRuns()
{
    std::ifstream in(WORDLOOM_MODEL_SCREENS, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return ParseScreenLogs(text.str());
}

// Plays the model's run here and compares every screen.
void PlayAndCompare(const ScreenLog& model)
{
    SCOPED_TRACE(model.name);
    RunPlan plan;
    plan.script = model.actions;
    plan.expectedScreens = model.screens;
    const RunOutcome outcome = RunLearner(plan);
    std::printf("side by side: %s: %ld actions and %ld of %zu screens compared, %ld runs of the program, %.1f s\n",
                model.name.c_str(), outcome.actionsDone, outcome.screensCompared, model.screens.size(),
                outcome.programRuns, outcome.seconds);
    std::string actions;
    for (const std::string& line : outcome.log)
        actions += line + "\n";
    EXPECT_EQ(outcome.kind, RunOutcome::Kind::Passed) << outcome.message << "\nThe actions:\n" << actions;
    // A run that stopped early agrees with the model on every screen it judged.
    EXPECT_EQ(outcome.actionsDone, static_cast<long>(model.actions.size())) << "actions played";
    EXPECT_EQ(outcome.screensCompared, static_cast<long>(model.screens.size())) << "screens judged";
}

TEST(SideBySide, RealWindowsShowWhatTheModelShows)
{
    const std::vector<ScreenLog> runs = ModelRuns();
    ASSERT_FALSE(runs.empty()) << "no run of the model in " << WORDLOOM_MODEL_SCREENS;
    ASSERT_FALSE(runs.front().actions.empty());
    PlayAndCompare(runs.front());
}

TEST(SideBySide, KeptPathsLookTheSameOnBoth)
{
    const std::vector<ScreenLog> runs = ModelRuns();
    ASSERT_GT(runs.size(), 1u) << "no kept path in " << WORDLOOM_MODEL_SCREENS;
    for (std::size_t i = 1; i < runs.size(); ++i)
        PlayAndCompare(runs[i]);
}

}  // namespace
