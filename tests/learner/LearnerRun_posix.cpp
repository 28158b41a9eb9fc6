#include "tests/learner/LearnerRun.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/learner/HeapCounter.h"
#include "tests/learner/Learner.h"
#include "tests/support/ReadFully.h"

namespace fs = std::filesystem;

namespace {

// What the child hands back through its pipe.
struct Report {
    bool failed = false;
    char failure[16384] = {};
    long actionsDone = 0;
    long programRuns = 0;
    long heapMarkActions = 0;
    std::size_t heapAtMark = 0;
    std::size_t heapAtEnd = 0;
    Tally tally;
};

void ChildRun(const RunPlan& plan, int logFd, Report& report)
{
    WatchedFolders folders(WORDLOOM_DATA_DIR);
    std::vector<Action> script;
    for (const std::string& line : plan.script)
        if (std::optional<Action> action = ParseAction(line))
            script.push_back(*action);

    Learner learner(folders);
    learner.onAction = [logFd](long, const Action& action) {
        ::alarm(kWatchdogSeconds);
        const std::string line = FormatAction(action) + "\n";
        if (::write(logFd, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            std::abort();
    };
    learner.onProgramStart = [logFd](long run) {
        const std::string line = "# the program starts (run " + std::to_string(run) + ")\n";
        if (::write(logFd, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            std::abort();
    };
    ExpectScreens(learner, plan);
    if (plan.heapMark > 0) {
        learner.marks = {plan.heapMark, plan.actions};
        learner.onMark = [&](long done) {
            if (report.heapMarkActions == 0) {
                report.heapMarkActions = done;
                report.heapAtMark = LiveHeapBytes();
            } else {
                report.heapAtEnd = LiveHeapBytes();
            }
        };
    }
    if (plan.script.empty())
        learner.RunRandom(plan.seed, plan.actions);
    else
        learner.Replay(script);
    ::alarm(0);
    report.failed = !learner.Failure().empty();
    std::strncpy(report.failure, learner.Failure().c_str(), sizeof report.failure - 1);
    report.actionsDone = learner.ActionsDone();
    report.programRuns = learner.ProgramRuns();
    report.tally = learner.Counts();
}

std::vector<std::string> Lines(const fs::path& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

}  // namespace

RunOutcome RunLearner(const RunPlan& plan)
{
    RunOutcome outcome;
    // The child's temporary folders and its action log live here, and go with it.
    std::string pattern = (fs::temp_directory_path() / "wordloom-learner-run-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        outcome.kind = RunOutcome::Kind::Crashed;
        outcome.message = "cannot make a temporary folder";
        return outcome;
    }
    const fs::path runFolder = pattern;
    const fs::path logPath = runFolder / "actions.log";
    int fds[2];
    if (::pipe(fds) != 0) {
        outcome.kind = RunOutcome::Kind::Crashed;
        outcome.message = "pipe failed";
        return outcome;
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        ::setenv("TMPDIR", runFolder.c_str(), 1);
        const int logFd = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        Report report;
        try {
            ChildRun(plan, logFd, report);
        } catch (const std::exception& error) {
            report.failed = true;
            std::snprintf(report.failure, sizeof report.failure, "exception: %s", error.what());
        }
        // The child ends without the sanitizer's own check at exit.
        if (!report.failed && LeaksFound()) {
            report.failed = true;
            std::snprintf(report.failure, sizeof report.failure, "after action %ld (the end): memory leaked",
                          report.actionsDone);
        }
        ::close(logFd);
        const bool sent = ::write(fds[1], &report, sizeof report) == static_cast<ssize_t>(sizeof report);
        ::_exit(sent ? 0 : 3);
    }
    ::close(fds[1]);
    Report report;
    const std::size_t received = ReadFully(fds[0], &report, sizeof report);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    outcome.log = Lines(logPath);
    std::error_code ignored;
    fs::remove_all(runFolder, ignored);

    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
        outcome.kind = RunOutcome::Kind::Hung;
        outcome.message = "hung in action " + std::to_string(std::count_if(outcome.log.begin(), outcome.log.end(), IsActionLine)) +
                          (outcome.log.empty() ? "" : " (" + outcome.log.back() + ")");
    } else if (WIFSIGNALED(status) || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || received != sizeof report) {
        outcome.kind = RunOutcome::Kind::Crashed;
        outcome.message = (WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                               : "exited with status " + std::to_string(WEXITSTATUS(status))) +
                          " in action " + std::to_string(std::count_if(outcome.log.begin(), outcome.log.end(), IsActionLine)) +
                          (outcome.log.empty() ? "" : " (" + outcome.log.back() + ")");
    } else {
        outcome.kind = report.failed ? RunOutcome::Kind::Failed : RunOutcome::Kind::Passed;
        outcome.message = report.failure;
        outcome.actionsDone = report.actionsDone;
        outcome.programRuns = report.programRuns;
        outcome.heapMarkActions = report.heapMarkActions;
        outcome.heapAtMark = report.heapAtMark;
        outcome.heapAtEnd = report.heapAtEnd;
        outcome.tally = report.tally;
        // Only the actions up to the failing one matter.
        if (report.failed)
            outcome.log.resize(LinesOfActions(outcome.log, report.actionsDone));
    }
    return outcome;
}
