/*
 * Runs the plan in a forked child, so that a crash, a hang or a leak ends only the child and the
 * caller still gets an outcome. The child writes each line to a log file in a private temporary
 * folder, re-arms an alarm as each action begins, and sends one fixed-size Report through a pipe
 * before it exits. The parent reads the whole report, then waits for the child, reads the log and
 * removes the folder. It judges the run by how the child ended, and by the report's flags only
 * when the child exited cleanly.
 */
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

#include "tests/learner/HeapCounter.h"
#include "tests/support/ReadFully.h"
#include "tests/support/ReadLines.h"

namespace fs = std::filesystem;

namespace {

// What the child hands back through its pipe.
struct Report {
    bool crashed = false;
    bool failed = false;
    // A fixed array keeps Report plain bytes, so one write sends it whole.
    char failure[16384] = {};
    RunFigures figures;
};

// Copies what the run found into the report, the failure cut to fit.
void FillReport(const RunOutcome& run, Report& report)
{
    report.crashed = run.kind == RunOutcome::Kind::Crashed;
    // A crash counts as failed as well.
    report.failed = run.kind != RunOutcome::Kind::Passed;
    // Copying one byte less than the array keeps its last zero, so a long message is cut but stays
    // terminated.
    std::strncpy(report.failure, run.message.c_str(), sizeof report.failure - 1);
    report.figures = run;
}

void WriteLine(int fd, const std::string& line)
{
    // A short write aborts the child, which the parent reports as killed by a signal.
    const std::string text = line + "\n";
    if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        std::abort();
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
        FillReport(PlayHere(plan,
                            [logFd](const std::string& line, bool action) {
                                // Each action must begin within the watchdog's time.
                                if (action)
                                    ::alarm(kWatchdogSeconds);
                                WriteLine(logFd, line);
                            }),
                   report);
        ::alarm(0);
        // The child ends without the sanitizer's own check at exit.
        if (!report.failed && LeaksFound()) {
            report.failed = true;
            std::snprintf(report.failure, sizeof report.failure, "after action %ld (the end): memory leaked",
                          report.figures.actionsDone);
        }
        ::close(logFd);
        // A short write makes the child exit with 3, which the parent reports as a crash.
        const bool sent = ::write(fds[1], &report, sizeof report) == static_cast<ssize_t>(sizeof report);
        ::_exit(sent ? 0 : 3);
    }
    ::close(fds[1]);
    Report report;
    // Reading before waiting lets the child finish its write even when the report is larger than
    // the pipe's buffer; a child that died early leaves fewer bytes than the report's size.
    const std::size_t received = ReadFully(fds[0], &report, sizeof report);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    outcome.log = LinesOfFile(logPath);
    std::error_code ignored;
    fs::remove_all(runFolder, ignored);

    // The action the child was in when it ended: the last one it began.
    const std::string inAction =
        " in action " + std::to_string(std::count_if(outcome.log.begin(), outcome.log.end(), IsActionLine)) +
        (outcome.log.empty() ? "" : " (" + outcome.log.back() + ")");
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
        outcome.kind = RunOutcome::Kind::Hung;
        outcome.message = "hung" + inAction;
    } else if (WIFSIGNALED(status) || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || received != sizeof report) {
        outcome.kind = RunOutcome::Kind::Crashed;
        outcome.message = (WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                               : "exited with status " + std::to_string(WEXITSTATUS(status))) +
                          inAction;
    } else {
        outcome.kind = report.crashed  ? RunOutcome::Kind::Crashed
                       : report.failed ? RunOutcome::Kind::Failed
                                       : RunOutcome::Kind::Passed;
        outcome.message = report.failure;
        // Copies the figures into the outcome's RunFigures base.
        static_cast<RunFigures&>(outcome) = report.figures;
        // Only the actions up to the failing one matter.
        if (report.failed)
            outcome.log.resize(LinesOfActions(outcome.log, outcome.actionsDone));
    }
    return outcome;
}
