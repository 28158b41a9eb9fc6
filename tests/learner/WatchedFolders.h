#pragma once

// The learner's working folder (the current directory while a run lasts,
// with copies of the two word lists and a drill file) and a bystander
// folder beside it. The learner edits files here between actions; after
// every action the folders must hold exactly what the learner wrote: the
// program creates and changes nothing.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "tests/support/TemporaryCurrentFolder.h"

class WatchedFolders {
public:
    explicit WatchedFolders(const std::filesystem::path& dataFolder);
    ~WatchedFolders();
    WatchedFolders(const WatchedFolders&) = delete;
    WatchedFolders& operator=(const WatchedFolders&) = delete;

    const std::filesystem::path& Working() const { return m_working.Path(); }

    // A path as the learner writes it, with "@" for the working folder.
    std::string Resolve(const std::string& path) const;

    // The bytes the program should read from a database path, or none when
    // the path names no regular file. Only paths in the working folder are
    // known; any other reads as none.
    std::optional<std::string> Expected(const std::string& databasePath) const;
    // Counts the edits, so that callers can tell that a file may have changed.
    std::uint64_t Generation() const { return m_generation; }

    // Changes the current database file: the one the path names when it
    // lies in the working folder, else the drill file. `change` and
    // `number` are those of an edit action.
    void Edit(const std::string& databasePath, const std::string& change, int number);
    // Every file back as it began, and nothing else.
    void RestoreAll();

    // An empty text when both folders hold what they should, judged by
    // names, kinds, sizes, times and file identities; else what differs.
    std::string CheckEntries() const;
    // The same, judged by the bytes of every file.
    std::string CheckBytes() const;

private:
    struct Entry {
        bool folder = false;
        std::string bytes;
    };
    struct Print {
        bool folder = false;
        std::uintmax_t size = 0;
        std::int64_t modified = 0;
        std::uintmax_t identity = 0;
        bool operator==(const Print& other) const;
    };
    using Prints = std::map<std::string, Print>;

    std::optional<std::string> NameInWorking(const std::string& databasePath) const;
    // Makes one edit of an entry of the working folder; throws
    // std::filesystem::filesystem_error when the system refuses it.
    void Change(const std::string& name, const std::string& change, int number);
    // Takes what the system left of an entry as what it should hold.
    void Reread(const std::string& name);
    void Write(const std::string& name, const std::string& bytes);
    static Prints Scan(const std::filesystem::path& folder);
    static std::string Compare(const std::string& where, const Prints& expected, const Prints& actual);

    TemporaryCurrentFolder m_working{"wordloom-learner"};
    std::filesystem::path m_bystander;
    std::map<std::string, Entry> m_expected;
    std::map<std::string, std::string> m_originals;
    std::map<std::string, std::string> m_bystanderFiles;
    Prints m_workingPrints;
    Prints m_bystanderPrints;
    std::uint64_t m_generation = 0;
};
