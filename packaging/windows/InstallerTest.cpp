// Installs Wordloom silently, checks what the setup put where, uninstalls it
// silently through the command its Add/Remove Programs entry records, and
// checks that everything it put there is gone: into the default folder, into
// a folder given on the command line that also holds a file of the learner's
// own (which must stay), and once with the program running at the first try
// (which must change nothing).
//
//   wordloom_installer_test SETUP.EXE WLOOM.EXE DATA_FOLDER
//
// It changes the machine it runs on (Program Files, the all-users Start menu,
// HKLM), so it runs only inside a Wine prefix and skips itself elsewhere.

#include <windows.h>
#include <shlobj.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "RunAndWaitForAll.h"
#include "ShellLinkFile.h"

namespace {

const wchar_t kUninstallKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Wordloom";
// The setup and the uninstaller normally finish in seconds; past this they
// are taken to be waiting for a window that silent mode should not show.
constexpr DWORD kGiveUpMilliseconds = 5 * 60 * 1000;

int g_failures = 0;

void Check(bool ok, const std::wstring& what)
{
    if (!ok) {
        ++g_failures;
        std::fwprintf(stderr, L"FAILED: %ls\n", what.c_str());
    }
}

bool RunningUnderWine()
{
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

std::wstring KnownFolder(REFKNOWNFOLDERID id)
{
    PWSTR path = nullptr;
    std::wstring result;
    if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path)))
        result = path;
    CoTaskMemFree(path);
    return result;
}

bool SamePath(std::wstring a, std::wstring b)
{
    for (std::wstring* path : {&a, &b})
        while (path->size() > 3 && path->back() == L'\\')
            path->pop_back();
    return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

bool IsFile(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::optional<std::vector<unsigned char>> ReadAll(const std::wstring& path)
{
    std::ifstream in(path.c_str(), std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// The names in a folder, without "." and "..".
std::vector<std::wstring> FolderContents(const std::wstring& folder)
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (std::wstring(found.cFileName) != L"." && std::wstring(found.cFileName) != L"..")
            names.push_back(found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

std::optional<std::wstring> UninstallValue(const wchar_t* name)
{
    wchar_t value[MAX_PATH * 2];
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, kUninstallKey, name, RRF_RT_REG_SZ | RRF_SUBKEY_WOW6464KEY, nullptr, value,
                     &size) != ERROR_SUCCESS)
        return std::nullopt;
    return std::wstring(value);
}

bool UninstallKeyExists()
{
    HKEY key;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kUninstallKey, 0, KEY_READ | KEY_WOW64_64KEY, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

// Whether the setup is told the folder (with /D=, as when the learner picks
// one) or installs into its default.
enum class FolderChoice { Default, Given };
// Whether setup and uninstaller are first tried while the program runs.
enum class FirstTry { ProgramClosed, ProgramRunning };

struct Scenario {
    const wchar_t* name;
    std::wstring folder;       // where the setup should install
    FolderChoice choice;
    const wchar_t* ownFile;    // a file of the learner's own put into the folder, or null
    FirstTry firstTry;
};

struct Sources {
    std::wstring program;
    std::wstring dataFolder;
};

void CheckInstalled(const Scenario& scenario, const Sources& sources, const std::wstring& shortcut)
{
    const std::wstring& folder = scenario.folder;
    const struct {
        const wchar_t* installed;
        std::wstring source;
    } files[] = {
        {L"WLOOM.EXE", sources.program},
        {L"SAT100.TXT", sources.dataFolder + L"\\SAT100.TXT"},
        {L"GRE.TXT", sources.dataFolder + L"\\GRE.TXT"},
    };
    for (const auto& file : files) {
        const auto installed = ReadAll(folder + L"\\" + file.installed);
        const auto source = ReadAll(file.source);
        Check(source.has_value(), L"source " + file.source + L" readable");
        Check(installed.has_value(), folder + L"\\" + file.installed + L" installed");
        Check(installed && source && *installed == *source,
              folder + L"\\" + file.installed + L" has the same bytes as " + file.source);
    }
    Check(IsFile(folder + L"\\uninstall.exe"), folder + L"\\uninstall.exe installed");

    const auto link = ReadAll(shortcut);
    Check(link.has_value(), L"shortcut " + shortcut + L" created");
    if (link) {
        const ShellLinkFile parsed(*link);
        Check(parsed.IsValid(), L"shortcut " + shortcut + L" parses: " + parsed.Error());
        Check(SamePath(parsed.TargetPath(), folder + L"\\WLOOM.EXE"),
              L"shortcut starts " + folder + L"\\WLOOM.EXE, not '" + parsed.TargetPath() + L"'");
        Check(SamePath(parsed.WorkingFolder(), folder),
              L"shortcut starts in " + folder + L", not '" + parsed.WorkingFolder() + L"'");
        Check(parsed.Arguments().empty(), L"shortcut passes no arguments, not '" + parsed.Arguments() + L"'");
    }

    // Paths compare as Windows compares them, without regard to case.
    const std::wstring uninstaller = L"\"" + folder + L"\\uninstall.exe\"";
    const struct {
        const wchar_t* name;
        std::wstring expected;
        bool (*same)(std::wstring, std::wstring);
    } values[] = {
        {L"DisplayName", L"Wordloom", [](std::wstring a, std::wstring b) { return a == b; }},
        {L"InstallLocation", folder, SamePath},
        {L"UninstallString", uninstaller, SamePath},
        {L"QuietUninstallString", uninstaller + L" /S", SamePath},
    };
    for (const auto& value : values) {
        const auto found = UninstallValue(value.name);
        Check(found && value.same(*found, value.expected), std::wstring(L"uninstall entry ") + value.name +
                                                               L" is '" + value.expected + L"', not '" +
                                                               found.value_or(L"") + L"'");
    }
}

void CheckRemoved(const Scenario& scenario, const std::wstring& shortcut)
{
    const std::wstring& folder = scenario.folder;
    for (const wchar_t* name : {L"WLOOM.EXE", L"SAT100.TXT", L"GRE.TXT", L"uninstall.exe"})
        Check(!Exists(folder + L"\\" + name), folder + L"\\" + name + L" removed");
    if (scenario.ownFile) {
        const auto left = FolderContents(folder);
        Check(left.size() == 1 && left[0] == scenario.ownFile,
              folder + L" kept, holding only the learner's " + scenario.ownFile);
    } else {
        Check(!Exists(folder), folder + L" removed");
    }
    Check(!Exists(shortcut), L"shortcut " + shortcut + L" removed");
    Check(!UninstallKeyExists(), std::wstring(L"uninstall entry HKLM\\") + kUninstallKey + L" removed");
}

// A running program can be neither replaced nor removed: the setup and the
// uninstaller must both stop with an error before changing anything.
void CheckRefusedWhileRunning(const Scenario& scenario, const Sources& sources, const std::wstring& shortcut,
                              const std::wstring& install, const std::wstring& uninstall)
{
    const std::wstring program = scenario.folder + L"\\WLOOM.EXE";
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION running{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        scenario.folder.c_str(), &startup, &running)) {
        Check(false, L"installed " + program + L" starts");
        return;
    }
    // It needs nothing beside it that the setup did not install.
    Check(WaitForInputIdle(running.hProcess, kGiveUpMilliseconds) == 0 &&
              WaitForSingleObject(running.hProcess, 0) == WAIT_TIMEOUT,
          L"installed " + program + L" starts and waits for the learner");
    const auto setupResult = RunAndWaitForAll(install, kGiveUpMilliseconds);
    Check(setupResult && *setupResult != 0, L"setup fails while " + program + L" runs");
    const auto uninstallResult = RunAndWaitForAll(uninstall, kGiveUpMilliseconds);
    Check(uninstallResult && *uninstallResult != 0, L"uninstaller fails while " + program + L" runs");
    CheckInstalled(scenario, sources, shortcut);
    TerminateProcess(running.hProcess, 0);
    WaitForSingleObject(running.hProcess, INFINITE);
    CloseHandle(running.hThread);
    CloseHandle(running.hProcess);
}

void RunScenario(const Scenario& scenario, const Sources& sources, const std::wstring& setup,
                 const std::wstring& shortcut)
{
    std::wprintf(L"%ls: %ls\n", scenario.name, scenario.folder.c_str());
    const int failuresBefore = g_failures;
    // /D= must come last and takes the rest of the line, spaces included, unquoted.
    std::wstring install = L"\"" + setup + L"\" /S";
    if (scenario.choice == FolderChoice::Given)
        install += L" /D=" + scenario.folder;
    const auto installed = RunAndWaitForAll(install, kGiveUpMilliseconds);
    Check(installed == DWORD{0}, L"silent setup ends with exit code 0");
    CheckInstalled(scenario, sources, shortcut);

    if (scenario.ownFile)
        Check(CloseHandle(CreateFileW((scenario.folder + L"\\" + scenario.ownFile).c_str(), GENERIC_WRITE, 0, nullptr,
                                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr)),
              std::wstring(L"learner's file ") + scenario.ownFile + L" created");

    // Uninstall as Add/Remove Programs would, through the entry's own command.
    const auto command = UninstallValue(L"QuietUninstallString");
    if (command && scenario.firstTry == FirstTry::ProgramRunning)
        CheckRefusedWhileRunning(scenario, sources, shortcut, install, *command);
    if (command) {
        Check(RunAndWaitForAll(*command, kGiveUpMilliseconds) == DWORD{0}, L"silent uninstall ends with exit code 0");
        CheckRemoved(scenario, shortcut);
    }
    if (scenario.ownFile) {
        DeleteFileW((scenario.folder + L"\\" + scenario.ownFile).c_str());
        RemoveDirectoryW(scenario.folder.c_str());
    }
    std::wprintf(L"  %ls\n", g_failures == failuresBefore ? L"ok" : L"failed");
}

std::wstring TemporaryFolder()
{
    wchar_t path[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, path);
    return std::wstring(path, length);
}

} // namespace

int main()
{
    // Unbuffered, so that a run stopped from outside still shows how far it got.
    setvbuf(stdout, nullptr, _IONBF, 0);
    setvbuf(stderr, nullptr, _IONBF, 0);
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argc != 4) {
        std::fwprintf(stderr, L"usage: wordloom_installer_test SETUP.EXE WLOOM.EXE DATA_FOLDER\n");
        return 2;
    }
    const std::wstring setup = argv[1];
    const Sources sources{argv[2], argv[3]};
    LocalFree(argv);
    if (!RunningUnderWine()) {
        std::fwprintf(stderr, L"refused: this test installs for the whole machine, so it runs only in a Wine prefix\n");
        return 1;
    }

    const std::wstring shortcut = KnownFolder(FOLDERID_CommonPrograms) + L"\\Wordloom.lnk";
    const std::wstring defaultFolder = KnownFolder(FOLDERID_ProgramFiles) + L"\\Wordloom";

    // A run that was stopped half-way may have left an install behind.
    if (IsFile(defaultFolder + L"\\uninstall.exe"))
        RunAndWaitForAll(L"\"" + defaultFolder + L"\\uninstall.exe\" /S", kGiveUpMilliseconds);

    const Scenario scenarios[] = {
        {L"default folder", defaultFolder, FolderChoice::Default, nullptr, FirstTry::ProgramClosed},
        {L"chosen folder with spaces, holding a list of the learner's own",
         TemporaryFolder() + L"Wordloom test " + std::to_wstring(GetCurrentProcessId()) + L" word lists",
         FolderChoice::Given, L"MINE.TXT", FirstTry::ProgramClosed},
        {L"default folder, first setup and uninstall while the program runs", defaultFolder, FolderChoice::Default,
         nullptr, FirstTry::ProgramRunning},
    };
    for (const Scenario& scenario : scenarios)
        RunScenario(scenario, sources, setup, shortcut);
    return g_failures == 0 ? 0 : 1;
}
