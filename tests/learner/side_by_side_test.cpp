// The same actions on our window model and on real windows under Win32,
// compared screen by screen: every control's text, visibility, enabled
// state and check, the captions, the menu states and the focus. The model's
// run is written down first by learner_model_screens; this plays its
// actions here. A difference is a fault of one of the two: the failure
// shows both screens and the actions that led there.

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/learner/LearnerRun.h"
#include "tests/learner/ScreenLog.h"

namespace {

TEST(SideBySide, RealWindowsShowWhatTheModelShows)
{
    std::ifstream in(WORDLOOM_MODEL_SCREENS, std::ios::binary);
    ASSERT_TRUE(in) << "cannot read the model's run " << WORDLOOM_MODEL_SCREENS;
    std::ostringstream text;
    text << in.rdbuf();
    const ScreenLog model = ParseScreenLog(text.str());
    ASSERT_FALSE(model.actions.empty());

    RunPlan plan;
    plan.script = model.actions;
    plan.expectedScreens = model.screens;
    const RunOutcome outcome = RunLearner(plan);
    std::printf("side by side: %ld actions and %zu screens compared, %ld runs of the program, %.1f s\n",
                outcome.actionsDone, model.screens.size(), outcome.programRuns, outcome.seconds);
    std::string actions;
    for (const std::string& line : outcome.log)
        actions += line + "\n";
    EXPECT_EQ(outcome.kind, RunOutcome::Kind::Passed) << outcome.message << "\nThe actions:\n" << actions;
}

}  // namespace
