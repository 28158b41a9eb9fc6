#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "database/DatabaseFile.h"

// The bytes a database's lines are read from. A file that begins with a
// UTF-16 byte order mark (FF FE little-endian, FE FF big-endian) reads as its
// text in UTF-8, the mark included (it becomes EF BB BF, as in a UTF-8 file
// saved with one); an unpaired surrogate, and an odd byte at the very end,
// become U+FFFD. Any other file reads as its own bytes, unchanged.
class DatabaseBytes {
public:
    explicit DatabaseBytes(const std::string& path);

    bool IsOpen() const { return m_file.IsOpen(); }

    // Reads up to size bytes (at least 12) into buffer and returns how many;
    // 0 only at the end of the file, or on a read error, which ends it there.
    std::size_t Read(char* buffer, std::size_t size);

private:
    enum class Encoding { Bytes, Utf16LittleEndian, Utf16BigEndian };

    std::size_t ReadUtf16(char* buffer, std::size_t size);

    DatabaseFile m_file;
    Encoding m_encoding = Encoding::Bytes;
    // The first bytes, read to look for a mark, not yet handed on.
    char m_head[2] = {};
    std::size_t m_headCount = 0;
    // UTF-16 only: raw bytes, an odd byte kept for the next read, a high
    // surrogate waiting for its low half, and the text decoded so far.
    std::unique_ptr<char[]> m_raw;
    std::size_t m_rawKept = 0;
    char16_t m_highSurrogate = 0;
    bool m_fileEnded = false;
    std::string m_decoded;
};
