// Start-up benchmark for Windows programs: the time from CreateProcess to the
// first visible top-level window of the new process, for the program and for
// a floor program, alternating between the two, with the sizes of both files.
//
//   startup_bench RUNS WORKING_FOLDER FLOOR.EXE PROGRAM.EXE
//
// Each run polls the process's windows about once a millisecond, then closes
// the window it found with WM_CLOSE, as the close box would, and waits for
// the process to end before the next run starts.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Target {
    const wchar_t* label;
    std::wstring path;
    std::vector<double> milliseconds;
};

struct WindowSearch {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK MatchShownWindow(HWND window, LPARAM param)
{
    auto* search = reinterpret_cast<WindowSearch*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->processId || !IsWindowVisible(window))
        return TRUE;
    search->found = window;
    return FALSE;
}

HWND ShownWindowOf(DWORD processId)
{
    WindowSearch search{processId, nullptr};
    EnumWindows(MatchShownWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

double MillisecondsSince(const LARGE_INTEGER& start)
{
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart - start.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

// A program that shows nothing for this long is taken to be stuck; the run
// fails rather than waiting for ever.
constexpr DWORD kGiveUpMilliseconds = 60000;

// Starts the target in the working folder and returns the time until its
// first window was shown, or nothing (with a message) when it ended or hung
// first, or did not end after being closed.
std::optional<double> TimeOneStart(const Target& target, const std::wstring& workingFolder)
{
    std::wstring commandLine = L"\"" + target.path + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};

    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(target.path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        workingFolder.c_str(), &startup, &process)) {
        std::fwprintf(stderr, L"%ls: cannot start %ls (error %lu)\n", target.label, target.path.c_str(),
                      GetLastError());
        return std::nullopt;
    }
    CloseHandle(process.hThread);

    HWND shown = nullptr;
    double elapsed = 0;
    bool ended = false;
    while (!shown && !ended && MillisecondsSince(start) < kGiveUpMilliseconds) {
        shown = ShownWindowOf(process.dwProcessId);
        elapsed = MillisecondsSince(start);
        if (!shown)
            ended = WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0;
    }

    std::optional<double> result;
    if (shown) {
        PostMessageW(shown, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(process.hProcess, kGiveUpMilliseconds) == WAIT_OBJECT_0)
            result = elapsed;
        else
            std::fwprintf(stderr, L"%ls: still running after WM_CLOSE\n", target.label);
    } else if (ended) {
        std::fwprintf(stderr, L"%ls: ended without showing a window\n", target.label);
    } else {
        std::fwprintf(stderr, L"%ls: showed no window within %lu ms\n", target.label, kGiveUpMilliseconds);
    }
    if (WaitForSingleObject(process.hProcess, 0) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, INFINITE);
    }
    CloseHandle(process.hProcess);
    return result;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::optional<unsigned long long> FileSize(const std::wstring& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
        return std::nullopt;
    return (static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// How many more times a failed start is tried before the benchmark gives up.
constexpr int kRetries = 2;

// The goal for the program: at most this many times the floor's median.
constexpr double kGoalRatio = 1.15;

} // namespace

int main()
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    const long runs = argc == 5 ? std::wcstol(argv[1], nullptr, 10) : 0;
    if (runs < 1) {
        std::fwprintf(stderr, L"usage: startup_bench RUNS WORKING_FOLDER FLOOR.EXE PROGRAM.EXE\n");
        return 2;
    }
    const std::wstring workingFolder = argv[2];
    std::vector<Target> targets{{L"floor", argv[3], {}}, {L"program", argv[4], {}}};
    LocalFree(argv);

    for (const Target& target : targets) {
        const auto size = FileSize(target.path);
        if (!size) {
            std::fwprintf(stderr, L"%ls: no file %ls\n", target.label, target.path.c_str());
            return 1;
        }
        std::wprintf(L"%-8ls %ls: %llu bytes\n", target.label, target.path.c_str(), *size);
        // One start each first, not counted, so that both begin with warm caches.
        if (!TimeOneStart(target, workingFolder))
            return 1;
    }

    // A start that fails now and then on a busy machine is tried again, and
    // counted; one that keeps failing ends the benchmark.
    long failedStarts = 0;
    for (long run = 0; run < runs; ++run) {
        for (Target& target : targets) {
            auto elapsed = TimeOneStart(target, workingFolder);
            for (int retry = 0; !elapsed && retry < kRetries; ++retry) {
                ++failedStarts;
                elapsed = TimeOneStart(target, workingFolder);
            }
            if (!elapsed)
                return 1;
            target.milliseconds.push_back(*elapsed);
        }
    }

    std::wprintf(L"process start to first shown window, %ld alternating runs each:\n", runs);
    for (const Target& target : targets) {
        const auto [least, most] = std::minmax_element(target.milliseconds.begin(), target.milliseconds.end());
        std::wprintf(L"%-8ls median %7.1f ms   min %7.1f ms   max %7.1f ms\n", target.label,
                     Median(target.milliseconds), *least, *most);
    }
    // On a busy machine the medians wander with the load; the minimums, and
    // the ratios within pairs (two starts one after the other, under the same
    // load), are steadier.
    std::vector<double> pairRatios;
    for (std::size_t i = 0; i < targets[0].milliseconds.size(); ++i)
        pairRatios.push_back(targets[1].milliseconds[i] / targets[0].milliseconds[i]);
    const double ratio = Median(targets[1].milliseconds) / Median(targets[0].milliseconds);
    std::wprintf(L"program / floor: %.2f of medians, %.2f of minimums, %.2f median of the runs' pairs\n", ratio,
                 *std::min_element(targets[1].milliseconds.begin(), targets[1].milliseconds.end()) /
                     *std::min_element(targets[0].milliseconds.begin(), targets[0].milliseconds.end()),
                 Median(pairRatios));
    if (failedStarts > 0)
        std::wprintf(L"starts that failed and were tried again: %ld\n", failedStarts);
    std::wprintf(L"goal, medians at most %.2f: %ls\n", kGoalRatio, ratio <= kGoalRatio ? L"met" : L"missed");
    return 0;
}
