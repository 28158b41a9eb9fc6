#include "RunAndWaitForAll.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

bool HasEnded(HANDLE process) { return WaitForSingleObject(process, 0) == WAIT_OBJECT_0; }

// The path of a process's program, when the process got far enough to have one.
std::optional<std::wstring> ProgramPath(HANDLE process)
{
    wchar_t image[MAX_PATH * 2];
    DWORD length = MAX_PATH * 2;
    if (!QueryFullProcessImageNameW(process, 0, image, &length))
        return std::nullopt;
    return std::wstring(image, length);
}

// True for a process whose program lives in the Windows folder. The system
// may start such a program from a process (the desktop shell, for one), and
// it lives on after that process has ended.
bool IsWindowsProgram(HANDLE process)
{
    wchar_t windows[MAX_PATH];
    const UINT windowsLength = GetSystemWindowsDirectoryW(windows, MAX_PATH);
    const auto path = ProgramPath(process);
    if (!path || windowsLength == 0 || windowsLength >= MAX_PATH)
        return false;
    const std::wstring folder = std::wstring(windows, windowsLength) + L"\\";
    const int prefix = static_cast<int>(folder.size());
    return path->size() > folder.size() &&
           CompareStringOrdinal(path->c_str(), prefix, folder.c_str(), prefix, TRUE) == CSTR_EQUAL;
}

// How often the processes of a job are looked at again while nothing new
// happens: one may have been too young to name its program the last time.
constexpr DWORD kRecheckMilliseconds = 20;

} // namespace

// The processes share a job, whose completion port names each one as it
// starts, and says when the last one has ended.
std::optional<DWORD> RunAndWaitForAll(std::wstring commandLine, DWORD giveUpMilliseconds)
{
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    HANDLE port = CreateIoCompletionPort(INVALID_HANDLE_VALUE, nullptr, 0, 1);
    JOBOBJECT_ASSOCIATE_COMPLETION_PORT association{job, port};
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!job || !port ||
        !SetInformationJobObject(job, JobObjectAssociateCompletionPortInformation, &association, sizeof association) ||
        !CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr,
                        &startup, &process)) {
        std::fwprintf(stderr, L"cannot run %ls (error %lu)\n", commandLine.c_str(), GetLastError());
        if (job)
            CloseHandle(job);
        if (port)
            CloseHandle(port);
        return std::nullopt;
    }

    std::vector<HANDLE> started{process.hProcess};
    bool finished = false;
    if (AssignProcessToJobObject(job, process.hProcess) && ResumeThread(process.hThread) != static_cast<DWORD>(-1)) {
        const ULONGLONG giveUp = GetTickCount64() + giveUpMilliseconds;
        for (;;) {
            DWORD message = 0;
            ULONG_PTR key = 0;
            LPOVERLAPPED detail = nullptr;
            if (!GetQueuedCompletionStatus(port, &message, &key, &detail, kRecheckMilliseconds)) {
                // No news, so every process of the job is in the list: a process
                // is announced before the one that started it can end.
                if (GetLastError() != WAIT_TIMEOUT || GetTickCount64() >= giveUp)
                    break;
                finished = std::all_of(started.begin(), started.end(),
                                       [](HANDLE p) { return HasEnded(p) || IsWindowsProgram(p); });
                if (finished)
                    break;
                continue;
            }
            if (key != reinterpret_cast<ULONG_PTR>(job))
                continue;
            if (message == JOB_OBJECT_MSG_ACTIVE_PROCESS_ZERO) {
                finished = true;
                break;
            }
            if (message == JOB_OBJECT_MSG_NEW_PROCESS) {
                const auto id = static_cast<DWORD>(reinterpret_cast<ULONG_PTR>(detail));
                if (HANDLE child = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id))
                    started.push_back(child);
            }
        }
    } else {
        std::fwprintf(stderr, L"cannot follow %ls in a job (error %lu)\n", commandLine.c_str(), GetLastError());
    }

    std::optional<DWORD> exitCode;
    if (finished) {
        exitCode = 0;
        // Only the command's own programs answer for the result; a process
        // that never got as far as having a program did no work of its own.
        for (HANDLE p : started) {
            DWORD code = 0;
            if (*exitCode == 0 && HasEnded(p) && ProgramPath(p) && !IsWindowsProgram(p) &&
                GetExitCodeProcess(p, &code))
                exitCode = code;
        }
    } else {
        std::fwprintf(stderr, L"%ls did not finish\n", commandLine.c_str());
        TerminateJobObject(job, 1);
    }
    CloseHandle(process.hThread);
    for (HANDLE p : started)
        CloseHandle(p);
    CloseHandle(port);
    CloseHandle(job);
    return exitCode;
}
