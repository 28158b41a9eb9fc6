/*
 * Plays learner runs in this process and shrinks failed ones. PlayHere wires a Learner's hooks to
 * log each action and program start, to compare screens with an expected list and to measure the
 * heap at two marks. It then turns the learner's failure, or an escaping exception, into a
 * RunOutcome. SameFailure uses Signature to compare failures with their numbers removed. Shrink
 * replays ever shorter lists through RunLearner and keeps each one that still fails alike.
 */
#include "tests/learner/LearnerRun.h"

#include <algorithm>
#include <cctype>

#include "tests/learner/Action.h"
#include "tests/learner/HeapCounter.h"
#include "tests/learner/ScreenLog.h"

namespace {

// The check's words without the values, which change as a list shrinks.
std::string Signature(const std::string& message)
{
    // The words start after the first "): ", which closes the action named in the message. For
    // "after action 12 (char 3): the key 3 did not pick its option" the signature is "the key  did
    // not pick its option". Digits and text between double quotes are dropped; with no "): " the
    // whole message is used.
    const std::size_t start = message.find("): ");
    std::string signature;
    bool quoted = false;
    for (std::size_t i = start == std::string::npos ? 0 : start + 3; i < message.size(); ++i) {
        const char c = message[i];
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && !std::isdigit(static_cast<unsigned char>(c)))
            signature += c;
    }
    return signature;
}

// Makes the learner's run compare each screen with the plan's expected ones.
void ExpectScreens(Learner& learner, const RunPlan& plan, long& compared)
{
    if (plan.expectedScreens.empty())
        return;
    learner.onScreen = [&plan, &compared](const std::string& after, const Screen& screen) {
        const std::string shown = ScreenEntry(after, screen);
        const auto at = static_cast<std::size_t>(compared++);
        if (at >= plan.expectedScreens.size())
            return std::string("a screen more than the other window system showed:\n") + shown;
        if (shown != plan.expectedScreens[at])
            return "the other window system showed\n" + plan.expectedScreens[at] + "and this one shows\n" + shown;
        return std::string();
    };
}

}  // namespace

RunOutcome PlayHere(const RunPlan& plan, const LogLine& logLine)
{
    RunOutcome outcome;
    WatchedFolders folders(WORDLOOM_DATA_DIR);
    std::vector<Action> script;
    for (const std::string& line : plan.script)
        if (std::optional<Action> action = ParseAction(line))
            script.push_back(*action);

    Learner learner(folders);
    // Each action is logged before it is performed, so after a crash or hang the last line is the
    // action that was under way.
    learner.onAction = [&logLine](long, const Action& action) { logLine(FormatAction(action), true); };
    learner.onProgramStart = [&logLine](long run) {
        logLine("# the program starts (run " + std::to_string(run) + ")", false);
    };
    ExpectScreens(learner, plan, outcome.screensCompared);
    if (plan.heapMark > 0) {
        // The first mark measures at heapMark, the second at the end. Marks fire only between
        // program runs, so the first measure may come some actions later. The hook tells the two
        // marks apart by whether heapMarkActions is still 0.
        learner.marks = {plan.heapMark, plan.actions};
        learner.onMark = [&outcome](long done) {
            if (outcome.heapMarkActions == 0) {
                outcome.heapMarkActions = done;
                outcome.heapAtMark = LiveHeapBytes();
            } else {
                outcome.heapEndActions = done;
                outcome.heapAtEnd = LiveHeapBytes();
            }
        };
    }
    try {
        if (plan.script.empty())
            learner.RunRandom(plan.seed, plan.actions);
        else
            learner.Replay(script);
    } catch (const std::exception& error) {
        outcome.kind = RunOutcome::Kind::Crashed;
        outcome.message = std::string("exception: ") + error.what();
    }
    if (outcome.kind == RunOutcome::Kind::Passed && !learner.Failure().empty()) {
        outcome.kind = RunOutcome::Kind::Failed;
        outcome.message = learner.Failure();
    }
    outcome.actionsDone = learner.ActionsDone();
    outcome.programRuns = learner.ProgramRuns();
    outcome.tally = learner.Counts();
    return outcome;
}

bool IsActionLine(const std::string& line)
{
    return ParseAction(line).has_value();
}

// How many lines of the log hold its first `actions` actions.
std::size_t LinesOfActions(const std::vector<std::string>& log, long actions)
{
    std::size_t lines = 0;
    // For the log "# the program starts (run 1)", "click main 17", "# the program starts (run 2)",
    // "key f1", one action takes 2 lines, two take 4 and zero take 0.
    for (long seen = 0; lines < log.size() && seen < actions; ++lines)
        seen += IsActionLine(log[lines]) ? 1 : 0;
    return lines;
}

bool SameFailure(const RunOutcome& a, const RunOutcome& b)
{
    if (a.kind != b.kind)
        return false;
    if (a.kind == RunOutcome::Kind::Failed)
        return Signature(a.message) == Signature(b.message);
    // Crashes match on the text before " in action", so the same exception or signal matches
    // wherever it happened.
    if (a.kind == RunOutcome::Kind::Crashed)
        return a.message.substr(0, a.message.find(" in action")) == b.message.substr(0, b.message.find(" in action"));
    return true;
}

std::vector<std::string> Shrink(const RunOutcome& failure)
{
    // The lines of actions only; the log's notes of program starts come back with every replay.
    auto actionsOf = [](const std::vector<std::string>& log, std::size_t from) {
        std::vector<std::string> actions;
        for (std::size_t i = from; i < log.size(); ++i)
            if (IsActionLine(log[i]))
                actions.push_back(log[i]);
        return actions;
    };
    std::vector<std::string> lines = actionsOf(failure.log, 0);
    // When a candidate fails alike, lines becomes the actions that run actually began. That can be
    // fewer than the candidate when the failure comes sooner.
    auto stillFails = [&](const std::vector<std::string>& candidate) {
        RunPlan plan;
        plan.script = candidate;
        const RunOutcome outcome = RunLearner(plan);
        if (!SameFailure(outcome, failure))
            return false;
        lines = actionsOf(outcome.log, 0);
        return true;
    };
    // Most faults need only the last runs of the program: try to start the
    // list at a later start of the program first.
    for (std::size_t at = failure.log.size(); at-- > 1;)
        if (failure.log[at].rfind("# the program starts", 0) == 0 && stillFails(actionsOf(failure.log, at)))
            break;
    // Then delete runs of actions, long ones first, while the failure stays.
    for (std::size_t chunk = std::max<std::size_t>(lines.size() / 2, 1); chunk >= 1;) {
        bool removed = false;
        // at advances only when a removal fails, because after a success the same position holds
        // the actions that came next.
        for (std::size_t at = 0; at < lines.size();) {
            std::vector<std::string> candidate(lines.begin(), lines.begin() + static_cast<long>(at));
            candidate.insert(candidate.end(), lines.begin() + static_cast<long>(std::min(at + chunk, lines.size())),
                             lines.end());
            if (!candidate.empty() && stillFails(candidate))
                removed = true;
            else
                at += chunk;
        }
        if (chunk == 1 && !removed)
            break;
        if (chunk > 1)
            chunk /= 2;
    }
    return lines;
}
