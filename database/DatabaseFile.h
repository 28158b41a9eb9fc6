#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A database file opened for reading: the one place that touches the
// operating system's file access. DatabaseFile_posix.cpp and
// DatabaseFile_win.cpp implement it; the build takes the one for its system.
//
// Opening never creates a file and never waits: a path that does not name a
// regular file the process may read (missing, a directory, a FIFO or pipe, a
// device, no permission, an empty path) leaves the file closed. Other
// programs may read, write, rename and delete the file while it is open. The
// path's bytes go to the system unchanged; on Windows they are read as UTF-8
// when valid, else in the ANSI code page, and opened through the wide calls.
class DatabaseFile {
public:
    explicit DatabaseFile(const std::string& path);
    ~DatabaseFile();

    DatabaseFile(const DatabaseFile&) = delete;
    DatabaseFile& operator=(const DatabaseFile&) = delete;

    // True when the open succeeded.
    bool IsOpen() const { return m_handle != kClosed; }

    // Reads up to size bytes into buffer and returns how many it read. Returns
    // 0 at the end of the file, and also on a read error, which ends the file
    // at that point; a closed file reads as empty.
    std::size_t Read(char* buffer, std::size_t size);

private:
    // The system's file descriptor or handle. Both systems use -1 for none.
    static constexpr std::intptr_t kClosed = -1;
    std::intptr_t m_handle = kClosed;
};
