// The database file on Windows: other programs may write, rename and delete
// it while it is read, and paths are bytes in the ANSI code page.
#include <windows.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "database/DatabaseFile.h"
#include "tests/database/DatabaseTest.h"
#include "tests/support/RunWithWatchdog.h"

namespace {

// Far beyond what any case needs; only a hang reaches it.
constexpr unsigned kWatchdogSeconds = 30;

// The bytes read before the other program acts.
constexpr std::size_t kReadFirst = 100;

const std::string kOriginal = DatabaseTest::Introduction() + DatabaseTest::Pairs(40);
const std::string kShorter = "New title\nshort\n";
const std::string kLonger = DatabaseTest::Introduction("\r\n").replace(0, 5, "New title") + DatabaseTest::Pairs(80);

// The other program is built beside this test program.
std::string OtherProgram()
{
    char path[MAX_PATH];
    const DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string self(path, length);
    return self.substr(0, self.find_last_of("\\/") + 1) + "database_other_program.exe";
}

// Runs the other program and returns its exit code, or -1 when it did not
// start or did not end.
long RunOtherProgram(const std::vector<std::string>& arguments)
{
    std::string command = "\"" + OtherProgram() + "\"";
    for (const std::string& argument : arguments)
        command += " \"" + argument + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process))
        return -1;
    ::CloseHandle(process.hThread);
    long result = -1;
    DWORD code = 0;
    if (::WaitForSingleObject(process.hProcess, kWatchdogSeconds * 1000) == WAIT_OBJECT_0 &&
        ::GetExitCodeProcess(process.hProcess, &code))
        result = static_cast<long>(code);
    else
        ::TerminateProcess(process.hProcess, 1);
    ::CloseHandle(process.hProcess);
    return result;
}

// Reads to the end of the file in small pieces. Stops at a bound far above
// any case's size, so a file that never ends shows as too long a text.
std::string ReadRest(DatabaseFile& file)
{
    std::string text;
    char piece[7];
    while (text.size() < 1024 * 1024) {
        const std::size_t count = file.Read(piece, sizeof piece);
        if (count == 0)
            break;
        text.append(piece, count);
    }
    return text;
}

struct Paths {
    std::string database;  // the file being read
    std::string source;    // new bytes, in a file of their own
    std::string renamed;   // a free name in the same folder
};

struct ChangeCase {
    const char* name;
    std::function<std::vector<std::string>(const Paths&)> arguments;
    // The bytes the other program brings.
    std::string changed;
    // What the read holds after the other program acted.
    std::function<std::string(const std::string& changed)> rest;
    // The title a new read of the path gives afterwards.
    std::string titleAfter;
};

void PrintTo(const ChangeCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string RestOf(const std::string& bytes)
{
    return bytes.size() > kReadFirst ? bytes.substr(kReadFirst) : std::string();
}

class ChangedWhileRead : public DatabaseTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangedWhileRead, KeepsReadingWithoutErrorOrHang)
{
    const ChangeCase& c = GetParam();
    const Paths paths{WriteFile(kOriginal), WriteFile(c.changed, "new.txt"), (Directory() / "renamed.txt").string()};

    struct Report {
        bool opened;
        char first[kReadFirst];
        std::size_t firstCount;
        long exitCode;
        char rest[64 * 1024];
        std::size_t restCount;
    };
    auto report = std::make_unique<Report>();
    ASSERT_TRUE(RunWithWatchdog<Report>(
        kWatchdogSeconds,
        [&](Report& r) {
            DatabaseFile file(paths.database);
            r.opened = file.IsOpen();
            r.firstCount = file.Read(r.first, kReadFirst);
            r.exitCode = RunOtherProgram(c.arguments(paths));
            const std::string rest = ReadRest(file);
            r.restCount = rest.copy(r.rest, sizeof r.rest);
        },
        *report));

    ASSERT_TRUE(report->opened);
    EXPECT_EQ(std::string(report->first, report->firstCount), kOriginal.substr(0, kReadFirst));
    EXPECT_EQ(report->exitCode, 0) << "the other program could not act while the file was open";
    EXPECT_EQ(std::string(report->rest, report->restCount), c.rest(c.changed));

    DatabasePath = paths.database;
    EXPECT_EQ(ReadDatabaseTitle(), c.titleAfter) << "a new read after the file was closed";
}

INSTANTIATE_TEST_SUITE_P(
    OtherProgram, ChangedWhileRead,
    ::testing::Values(
        ChangeCase{"Appends",
                   [](const Paths& p) { return std::vector<std::string>{"append", p.database, p.source}; },
                   DatabaseTest::Pairs(3),
                   [](const std::string& changed) { return RestOf(kOriginal) + changed; }, "Title"},
        ChangeCase{"RewritesShorter",
                   [](const Paths& p) { return std::vector<std::string>{"rewrite", p.database, p.source}; },
                   kShorter, RestOf, "New title"},
        ChangeCase{"RewritesLonger",
                   [](const Paths& p) { return std::vector<std::string>{"rewrite", p.database, p.source}; },
                   kLonger, RestOf, "New title"},
        ChangeCase{"Renames",
                   [](const Paths& p) { return std::vector<std::string>{"rename", p.database, p.renamed}; }, "",
                   [](const std::string&) { return RestOf(kOriginal); }, ""},
        ChangeCase{"Deletes", [](const Paths& p) { return std::vector<std::string>{"delete", p.database}; }, "",
                   [](const std::string&) { return RestOf(kOriginal); }, ""}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A program that has the file open for writing decides whether others may
// read it meanwhile; when it lets them, the database reads as usual.
struct WriterCase {
    const char* name;
    DWORD shareMode;
    DrawResult draw;
    const char* title;
};

void PrintTo(const WriterCase& c, std::ostream* os)
{
    *os << c.name;
}

class OpenForWriting : public DatabaseTest, public ::testing::WithParamInterface<WriterCase> {};

TEST_P(OpenForWriting, ReadsWhatTheWriterAllows)
{
    UseDatabase(kOriginal);
    const HANDLE writer = ::CreateFileA(DatabasePath.c_str(), GENERIC_WRITE, GetParam().shareMode, nullptr,
                                        OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    const std::unique_ptr<void, decltype(&::CloseHandle)> closer(writer, &::CloseHandle);

    int32_t indices[5] = {-7, -7, -7, -7, -7};
    EXPECT_EQ(DrawPairIndices(indices[0], indices[1], indices[2], indices[3], indices[4]), GetParam().draw);
    EXPECT_STREQ(ReadDatabaseTitle(), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(Writers, OpenForWriting,
                         ::testing::Values(WriterCase{"SharesReading", FILE_SHARE_READ, DrawResult::Drawn, "Title"},
                                           WriterCase{"SharesReadingAndDeleting",
                                                      FILE_SHARE_READ | FILE_SHARE_DELETE, DrawResult::Drawn,
                                                      "Title"},
                                           WriterCase{"SharesNothing", 0, DrawResult::Unreadable, ""}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Paths hold bytes of the ANSI code page; the file is made through the wide
// functions under the name those bytes stand for.
struct AnsiCase {
    const char* name;
    const char* folder;  // "" for the test's own folder
    const char* file;
};

void PrintTo(const AnsiCase& c, std::ostream* os)
{
    *os << c.name;
}

// The text the ANSI bytes stand for; empty when they are not valid there.
std::wstring FromAnsi(const std::string& bytes)
{
    const int length = ::MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes.data(),
                                             static_cast<int>(bytes.size()), nullptr, 0);
    if (length <= 0)
        return {};
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()), text.data(),
                          length);
    return text;
}

class AnsiPath : public DatabaseTest, public ::testing::WithParamInterface<AnsiCase> {};

TEST_P(AnsiPath, NamesTheFileItsBytesStandFor)
{
    // scripts/with-wine pins a locale whose ANSI code page is 1252.
    ASSERT_EQ(::GetACP(), 1252u) << "these cases hold bytes of code page 1252";
    const AnsiCase& c = GetParam();
    const std::wstring folder = FromAnsi(c.folder);
    const std::wstring file = FromAnsi(c.file);
    ASSERT_FALSE(file.empty());
    ASSERT_EQ(*c.folder == '\0', folder.empty());

    std::wstring widePath = Directory().wstring() + L"\\";
    std::string ansiPath = Directory().string() + "\\";
    if (!folder.empty()) {
        widePath += folder + L"\\";
        ansiPath += std::string(c.folder) + "\\";
        ASSERT_TRUE(::CreateDirectoryW(widePath.c_str(), nullptr));
    }
    widePath += file;
    ansiPath += c.file;
    const HANDLE out = ::CreateFileW(widePath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(out, INVALID_HANDLE_VALUE);
    const std::string bytes = Introduction() + Pairs(5);
    DWORD written = 0;
    EXPECT_TRUE(::WriteFile(out, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
    ::CloseHandle(out);

    DatabasePath = ansiPath;
    EXPECT_STREQ(ReadDatabaseTitle(), "Title");
    int32_t indices[5];
    EXPECT_EQ(DrawPairIndices(indices[0], indices[1], indices[2], indices[3], indices[4]), DrawResult::Drawn);
}

// The bytes are letters and signs of code page 1252 (Western European).
INSTANTIATE_TEST_SUITE_P(CodePage, AnsiPath,
                         ::testing::Values(AnsiCase{"AccentedFileName", "", "caf\xE9.txt"},
                                           AnsiCase{"AccentedFolderName", "\xE9t\xE9", "database.txt"},
                                           AnsiCase{"SignsAboveAscii", "", "\xA9 \xB1\xBD \xC4pfel.txt"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
