/*
 * Implements the database calls over DatabaseStream: each one opens a new stream at DatabasePath,
 * skips to the line it wants and reads into a file-scope buffer, so the returned texts share
 * storage across calls.
 */
#include "database/Database.h"

#include <cstring>

#include "database/DatabaseStream.h"
#include "database/Layout.h"

std::string DatabasePath;

namespace {

// The texts handed out by ReadDatabaseLine, and the pair last fetched by ReadPair.
DatabaseStream::LineText LineBuffer;
DatabaseStream::LineText WordBuffer;
DatabaseStream::LineText MeaningBuffer;

void CopyText(char (&destination)[255], const char* text)
{
    // Zeroing the whole array first supplies the terminating NUL, which memcpy does not copy.
    std::memset(destination, 0, sizeof destination);
    std::memcpy(destination, text, std::strlen(text));
}

} // namespace

const char* ReadDatabaseLine(int32_t n)
{
    LineBuffer[0] = '\0';
    if (n < 0)
        return LineBuffer;
    DatabaseStream stream(DatabasePath);
    stream.SkipLines(n);
    stream.ReadLine(LineBuffer);
    return LineBuffer;
}

const char* ReadDatabaseTitle()
{
    return ReadDatabaseLine(0);
}

void ReadPair(int32_t k, WordPair& out)
{
    DatabaseStream stream(DatabasePath);
    if (k >= 0) {
        // The 64-bit count keeps 2k from overflowing int32_t; for k = 2^30 it is 2^31.
        stream.SkipLines(kIntroductionLines + 2 * static_cast<std::int64_t>(k));
        stream.ReadLine(WordBuffer);
        stream.ReadLine(MeaningBuffer);
    }
    // A stream that failed to open yields two empty texts, not what the buffers last held.
    const bool readable = stream.IsReadable();
    CopyText(out.word, readable ? WordBuffer : "");
    CopyText(out.meaning, readable ? MeaningBuffer : "");
}
