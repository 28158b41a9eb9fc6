#include "tests/learner/LearnerRun.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "tests/support/MakeTemporaryFolder.h"
#include "tests/support/ReadLines.h"

namespace fs = std::filesystem;

namespace {

// The log of the run under way, for the watchdog and the crash report. It
// goes to a file, as each action begins, so that the run's heap does not
// grow with it and a crash leaves it whole.
struct RunLog {
    std::mutex lock;
    fs::path folder = MakeTemporaryFolder("wordloom-learner-run");
    std::ofstream file{folder / "actions.log", std::ios::binary};
    long actions = 0;
    ULONGLONG lastAction = 0;

    void Add(const std::string& line)
    {
        std::lock_guard<std::mutex> hold(lock);
        file << line << '\n' << std::flush;
    }
    std::vector<std::string> Lines() { return LinesOfFile(folder / "actions.log"); }
};

RunLog* g_log = nullptr;

// Prints why the run stops here and the actions that led to it, the last
// one included; the test's process ends without cleaning up.
void PrintLastActions(const char* what)
{
    std::lock_guard<std::mutex> hold(g_log->lock);
    std::fprintf(stderr, "learner: %s in action %ld; the actions of this run:\n", what, g_log->actions);
    std::ifstream in(g_log->folder / "actions.log", std::ios::binary);
    std::string line;
    while (std::getline(in, line))
        std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

LONG WINAPI ReportCrash(EXCEPTION_POINTERS* exception)
{
    // Where: the module that holds the faulting instruction.
    void* const address = exception->ExceptionRecord->ExceptionAddress;
    char module[MAX_PATH] = "an unknown module";
    HMODULE holder = nullptr;
    if (GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           static_cast<LPCSTR>(address), &holder))
        GetModuleFileNameA(holder, module, sizeof module);
    char what[MAX_PATH + 96];
    std::snprintf(what, sizeof what, "crashed with exception 0x%08lX at %p in %s",
                  static_cast<unsigned long>(exception->ExceptionRecord->ExceptionCode), address, module);
    PrintLastActions(what);
    return EXCEPTION_EXECUTE_HANDLER;
}

DWORD WINAPI Watch(void* stop)
{
    while (WaitForSingleObject(stop, 1000) == WAIT_TIMEOUT) {
        ULONGLONG last;
        {
            std::lock_guard<std::mutex> hold(g_log->lock);
            last = g_log->lastAction;
        }
        if (GetTickCount64() - last > kWatchdogSeconds * 1000ull) {
            PrintLastActions("hung");
            TerminateProcess(GetCurrentProcess(), 3);
        }
    }
    return 0;
}

}  // namespace

RunOutcome RunLearner(const RunPlan& plan)
{
    RunLog log;
    log.lastAction = GetTickCount64();
    g_log = &log;
    const LPTOP_LEVEL_EXCEPTION_FILTER previousFilter = SetUnhandledExceptionFilter(&ReportCrash);
    const HANDLE stop = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    const HANDLE watchdog = CreateThread(nullptr, 0, &Watch, stop, 0, nullptr);
    const auto start = std::chrono::steady_clock::now();
    RunOutcome outcome = PlayHere(plan, [&log](const std::string& line, bool action) {
        log.Add(line);
        if (!action)
            return;
        std::lock_guard<std::mutex> hold(log.lock);
        ++log.actions;
        log.lastAction = GetTickCount64();
    });
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    SetEvent(stop);
    WaitForSingleObject(watchdog, INFINITE);
    CloseHandle(watchdog);
    CloseHandle(stop);
    SetUnhandledExceptionFilter(previousFilter);
    g_log = nullptr;
    log.file.close();
    outcome.log = log.Lines();
    std::error_code ignored;
    fs::remove_all(log.folder, ignored);
    // Only the actions up to the failing one matter.
    if (outcome.kind == RunOutcome::Kind::Failed)
        outcome.log.resize(LinesOfActions(outcome.log, outcome.actionsDone));
    return outcome;
}
