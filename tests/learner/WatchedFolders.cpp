/*
 * Keeps a working folder of known files and a bystander folder the program must leave alone, so a
 * test can edit files behind the program's back and then check what the program did to disk. Each
 * edit goes through Change, which writes the file and records its expected bytes in m_expected.
 * The working folder's prints are then taken again, so the edit itself never counts as the
 * program's doing. CheckBytes compares expected contents; CheckEntries compares the size, time and
 * identity of each entry against the last prints.
 */
#include "tests/learner/WatchedFolders.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "tests/learner/EncodedLists.h"
#include "tests/learner/FileIdentity.h"
#include "tests/support/MakeTemporaryFolder.h"

namespace fs = std::filesystem;

namespace {

const char* const kDrill = "drill.txt";
// Past this size a grown file starts again small, so files stay small.
constexpr std::size_t kLargestFile = 64 * 1024;

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes)
{
    // The file is truncated first, so a shorter write leaves no old tail; a failed write throws
    // filesystem_error, which Edit inspects.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw fs::filesystem_error("cannot write", path, std::make_error_code(std::errc::io_error));
}

// A database whose texts tell which edit made them: "e<g>w<k>" and "e<g>m<k>".
std::string Database(std::uint64_t generation, int pairs, bool finalBreak)
{
    // Database(2, 1, false) gives "List e2", the lines "about e2 1" to "about e2 18", then "e2w0"
    // and "e2m0", with no line break after the last.
    const std::string tag = "e" + std::to_string(generation);
    std::string text = "List " + tag + "\r\n";
    for (int n = 1; n < 19; ++n)
        text += "about " + tag + " " + std::to_string(n) + "\r\n";
    for (int k = 0; k < pairs; ++k)
        text += tag + "w" + std::to_string(k) + "\r\n" + tag + "m" + std::to_string(k) + "\r\n";
    if (!finalBreak && pairs > 0)
        text.resize(text.size() - 2);
    return text;
}

// Bytes an editor should never write, and some it might: control bytes that
// the reader treats specially, and now and then a line far too long.
std::string Garbage(int seed)
{
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    const char special[] = {'\r', '\n', '\x1A', '\0', '\xFF', ' '};
    // The generator is seeded, so the same number gives the same bytes; the length runs from 0 to
    // 699.
    const std::size_t length = random() % 700;
    std::string bytes;
    for (std::size_t i = 0; i < length; ++i) {
        const auto pick = random() % 20;
        // Picks 0 to 5, three in ten, take a special byte. A pick of 6 adds, one time in eight, a
        // run of 200 to 399 'x'. Everything else is a lowercase letter.
        if (pick < 6)
            bytes += special[pick];
        else if (pick == 6 && random() % 8 == 0)
            bytes += std::string(static_cast<std::size_t>(200 + random() % 200), 'x');
        else
            bytes += static_cast<char>('a' + random() % 26);
    }
    return bytes;
}

}  // namespace

bool WatchedFolders::Print::operator==(const Print& other) const
{
    // All four fields must match, so a rewrite with the same size but a new time or file identity
    // counts as changed.
    return folder == other.folder && size == other.size && modified == other.modified && identity == other.identity;
}

WatchedFolders::WatchedFolders(const fs::path& dataFolder)
{
    m_bystander = MakeTemporaryFolder("wordloom-bystander");
    m_bystanderFiles = {{"SAT100.TXT", ReadBytes(dataFolder / "SAT100.TXT")},
                        {"notes.txt", std::string("notes\r\n\x1A\0\xFF\r", 10)}};
    for (const auto& [name, bytes] : m_bystanderFiles)
        WriteBytes(m_bystander / name, bytes);
    m_bystanderPrints = Scan(m_bystander);

    m_originals = {{"SAT100.TXT", ReadBytes(dataFolder / "SAT100.TXT")},
                   {"GRE.TXT", ReadBytes(dataFolder / "GRE.TXT")},
                   {kDrill, Database(0, 8, true)},
                   {"notes.txt", "a note, not a database\n"}};
    RestoreAll();
}

WatchedFolders::~WatchedFolders()
{
    std::error_code ignored;
    fs::remove_all(m_bystander, ignored);
}

std::string WatchedFolders::Resolve(const std::string& path) const
{
    if (path.empty() || path[0] != '@')
        return path;
    // "@lists/a.txt" becomes the working folder's text followed by the rest, with native
    // separators; any other path is returned unchanged.
    return (Working().string() + fs::path(path.substr(1)).make_preferred().string());
}

std::optional<std::string> WatchedFolders::NameInWorking(const std::string& databasePath) const
{
    if (databasePath.empty())
        return std::nullopt;
    // A relative path names a file of the folder the program started in,
    // whatever folder is current now.
    const fs::path path(databasePath);
    // Only a file directly in the working folder has a name, so "lists/a.txt" gives nullopt.
    // weakly_canonical lets both sides compare even when the file does not exist.
    const fs::path folder = path.is_absolute() ? path.parent_path() : Working() / path.parent_path();
    if (fs::weakly_canonical(folder) != fs::weakly_canonical(Working()))
        return std::nullopt;
    return path.filename().string();
}

std::optional<std::string> WatchedFolders::Expected(const std::string& databasePath) const
{
    const std::optional<std::string> name = NameInWorking(databasePath);
    if (!name)
        return std::nullopt;
    const auto entry = m_expected.find(*name);
    // A folder, an unknown name or a path elsewhere gives nullopt, so the caller expects no
    // particular bytes.
    if (entry == m_expected.end() || entry->second.folder)
        return std::nullopt;
    return entry->second.bytes;
}

void WatchedFolders::Write(const std::string& name, const std::string& bytes)
{
    // A folder of that name is removed first, so the file can take its place.
    fs::remove_all(Working() / name);
    WriteBytes(Working() / name, bytes);
    m_expected[name] = Entry{false, bytes};
}

void WatchedFolders::Edit(const std::string& databasePath, const std::string& change, int number)
{
    // Each edit gets a new generation, so database texts it writes carry a tag no earlier edit
    // used.
    ++m_generation;
    // An empty path, or one outside the working folder's top level, edits drill.txt instead.
    const std::string name = NameInWorking(databasePath).value_or(kDrill);
    try {
        Change(name, change, number);
    } catch (const fs::filesystem_error& error) {
        // Windows removes no folder that a program has open, such as the one
        // the Open dialog shows: what is there stays. Any other refusal, such
        // as a file the program holds locked, is the program's fault.
        std::error_code ignored;
        if (!fs::is_directory(error.path1(), ignored))
            throw std::runtime_error("the edit \"" + change + "\" of \"" + name + "\" was refused: " + error.what());
        // Records what actually remains on disk, whether file, folder or nothing, as the expected
        // state.
        Reread(name);
    }
    // The rescan happens after a successful edit or a refused folder alike, so later checks judge
    // only what the program does from here.
    m_workingPrints = Scan(Working());
}

void WatchedFolders::Reread(const std::string& name)
{
    const fs::path path = Working() / name;
    std::error_code error;
    if (fs::is_directory(path, error))
        m_expected[name] = Entry{true, {}};
    else if (fs::is_regular_file(path, error))
        m_expected[name] = Entry{false, ReadBytes(path)};
    else
        m_expected.erase(name);
}

void WatchedFolders::Change(const std::string& name, const std::string& change, int number)
{
    const auto entry = m_expected.find(name);
    const bool isFile = entry != m_expected.end() && !entry->second.folder;
    if (change == "grow") {
        // A file at or past 64 KiB, or no file at all, starts again as a five-pair database of
        // this generation.
        std::string bytes = isFile && entry->second.bytes.size() < kLargestFile ? entry->second.bytes
                                                                                  : Database(m_generation, 5, true);
        // The new pairs go on a line of their own, whatever the file ended with.
        const std::string more = Database(m_generation, number, true);
        // For generation 3 and number 2 the headers are cut at "e3w0", so a line break is
        // appended, then e3w0, e3m0, e3w1 and e3m1, each on its own line.
        bytes += "\r\n" + more.substr(more.find("e" + std::to_string(m_generation) + "w0"));
        Write(name, bytes);
    } else if (change == "shrink") {
        // Number 7 gives 2 pairs and, since 7 / 5 is odd, no final line break; number 12 gives 2
        // pairs with one.
        Write(name, Database(m_generation, number % 5, number / 5 % 2 == 0));
    } else if (change == "garbage") {
        Write(name, Garbage(number));
    } else if (change == "encoded") {
        Write(name, EncodedList(number, m_generation));
    } else if (change == "delete") {
        fs::remove_all(Working() / name);
        m_expected.erase(name);
    } else if (change == "folder") {
        fs::remove_all(Working() / name);
        fs::create_directory(Working() / name);
        m_expected[name] = Entry{true, {}};
    } else if (change == "restore") {
        const auto original = m_originals.find(name);
        if (original != m_originals.end()) {
            Write(name, original->second);
        } else {
            fs::remove_all(Working() / name);
            m_expected.erase(name);
        }
    } else if (change == "restore-all") {
        RestoreAll();
    } else {
        throw std::invalid_argument("no such edit: " + change);
    }
}

void WatchedFolders::RestoreAll()
{
    ++m_generation;
    // Empties the working folder, then rebuilds it as "lists" plus the original files, so entries
    // the program made are gone.
    for (const auto& entry : fs::directory_iterator(Working()))
        fs::remove_all(entry.path());
    m_expected.clear();
    fs::create_directory(Working() / "lists");
    m_expected["lists"] = Entry{true, {}};
    for (const auto& [name, bytes] : m_originals)
        Write(name, bytes);
    m_workingPrints = Scan(Working());
}

WatchedFolders::Prints WatchedFolders::Scan(const fs::path& folder)
{
    Prints prints;
    // Walks all levels; an entry that vanishes during the walk is skipped instead of failing the
    // scan.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::error_code gone;
        const fs::file_status status = entry.symlink_status(gone);
        const auto modified = entry.last_write_time(gone);
        if (gone)
            continue;
        Print print;
        print.folder = fs::is_directory(status);
        print.size = print.folder ? 0 : entry.file_size(gone);
        print.modified = static_cast<std::int64_t>(modified.time_since_epoch().count());
        print.identity = FileIdentity(entry.path());
        // Keys are relative paths with '/' separators, such as "lists" or "lists/a.txt".
        prints[fs::relative(entry.path(), folder).generic_string()] = print;
    }
    return prints;
}

std::string WatchedFolders::Compare(const std::string& where, const Prints& expected, const Prints& actual)
{
    // Reports only the first difference: a created or changed entry, in key order, comes before
    // any removed one, and an empty result means the two match.
    for (const auto& [name, print] : actual) {
        const auto wanted = expected.find(name);
        if (wanted == expected.end())
            return where + ": \"" + name + "\" was created";
        if (!(wanted->second == print))
            return where + ": \"" + name + "\" was changed";
    }
    for (const auto& [name, print] : expected)
        if (actual.count(name) == 0)
            return where + ": \"" + name + "\" was removed";
    return {};
}

std::string WatchedFolders::CheckEntries() const
{
    // The bystander folder is checked only when the working folder matches.
    std::string difference = Compare("working folder", m_workingPrints, Scan(Working()));
    if (difference.empty())
        difference = Compare("bystander folder", m_bystanderPrints, Scan(m_bystander));
    return difference;
}

std::string WatchedFolders::CheckBytes() const
{
    // Contents are checked before entries, so a wrong byte is reported as such rather than as a
    // changed size or time.
    for (const auto& [name, entry] : m_expected)
        if (!entry.folder && ReadBytes(Working() / name) != entry.bytes)
            return "working folder: \"" + name + "\" holds other bytes";
    for (const auto& [name, bytes] : m_bystanderFiles)
        if (ReadBytes(m_bystander / name) != bytes)
            return "bystander folder: \"" + name + "\" holds other bytes";
    return CheckEntries();
}
