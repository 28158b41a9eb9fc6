/*
 * Checks DatabaseStream against a simple byte-at-a-time model of the same file.
 * ExpectReadsLikeTheModel writes the bytes, builds the model's list of line reads, and reads the
 * file through one stream, comparing each result. It then checks CountLines and SkipLines through
 * fresh streams. The inputs aim at the reader's hard spots: breaks and Ctrl-Z at block boundaries,
 * lines longer than the limit, random bytes, and UTF-16 files with a mark. A few tests also pin
 * the exact decoded bytes.
 */
#include <random>
#include <string>
#include <vector>

#include "database/DatabaseStream.h"
#include "tests/database/DatabaseTest.h"
#include "tests/support/Utf16Oracle.h"

namespace {

using LineRead = DatabaseStream::LineRead;
// Block size of the reader; the inputs place patterns a few bytes either side of multiples of it
// so they straddle a refill.
constexpr std::size_t kBlock = DatabaseStream::kBlockSize;

struct ModelLine {
    LineRead read;
    // Compared by length, not as a C string, so a NUL inside a line still counts.
    std::string text;  // every stored byte, NULs included
};

// A byte-at-a-time model of the reader: translate the whole file first, then
// split it into line reads, until the read that finds nothing left.
std::vector<ModelLine> ModelLines(const std::string& file)
{
    // What the oracle says the reader sees. The UTF-16 tests below hold these paths to fixed UTF-8
    // lines.
    const std::string bytes = utf16_oracle::FileAsRead(file);
    std::string text;
    // Reading stops at the first Ctrl-Z, and a CR is dropped only directly before an LF. So
    // "a\r\nb" becomes "a\nb", while the CR of "\rX" or "\r\r\n" stays in the line text.
    for (std::size_t i = 0; i < bytes.size() && bytes[i] != '\x1A'; ++i) {
        const bool crBeforeLf = bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
        if (!crBeforeLf)
            text += bytes[i];
    }
    std::vector<ModelLine> lines;
    std::size_t pos = 0;
    for (;;) {
        // Each read starts as Line. It ends at an LF, which is not stored, or at kMaxLineLength
        // bytes, where the next read carries on in the same text. For example, a 300-byte line
        // reads as 254 then 46 bytes.
        ModelLine line{LineRead::Line, {}};
        for (;;) {
            if (pos == text.size()) {
                // At the end of the text an empty read is NoLine and a partial one is LastLine. So
                // "a\n" gives Line "a" then NoLine, and "a" gives LastLine "a".
                line.read = line.text.empty() ? LineRead::NoLine : LineRead::LastLine;
                break;
            }
            const char byte = text[pos++];
            if (byte == '\n')
                break;
            line.text += byte;
            if (line.text.size() == DatabaseStream::kMaxLineLength)
                break;
        }
        lines.push_back(line);
        // The model's last entry is always its first LastLine or NoLine.
        if (line.read != LineRead::Line)
            return lines;
    }
}

class DatabaseStreamTest : public DatabaseTest {
protected:
    // Reads the file through a stream and compares every read with the model,
    // then counts its lines and skips to a few of them through fresh streams.
    void ExpectReadsLikeTheModel(const std::string& bytes)
    {
        const std::string path = WriteFile(bytes);
        const std::vector<ModelLine> model = ModelLines(bytes);

        DatabaseStream stream(path);
        ASSERT_TRUE(stream.IsReadable());
        for (std::size_t n = 0; n < model.size(); ++n) {
            DatabaseStream::LineText text;
            const LineRead read = stream.ReadLine(text);
            const std::string& expected = model[n].text;
            ASSERT_EQ(read, model[n].read) << "read " << n;
            // Compares exactly the model's length, then requires the terminating NUL right after
            // it.
            ASSERT_EQ(std::string(text, expected.size()), expected) << "read " << n;
            ASSERT_EQ(text[expected.size()], '\0') << "read " << n;
        }
        // Once the end is reached, further reads must keep giving NoLine with empty text.
        DatabaseStream::LineText text;
        EXPECT_EQ(stream.ReadLine(text), LineRead::NoLine);
        EXPECT_STREQ(text, "");

        // The final NoLine entry is no line. "a\nb\n" models as Line, Line, NoLine and "a\nb" as
        // Line, LastLine, and both count 2.
        const auto lines = static_cast<std::int64_t>(model.size()) -
                           (model.back().read == LineRead::NoLine ? 1 : 0);
        EXPECT_EQ(DatabaseStream(path).CountLines(), lines);

        // Each skip uses a fresh stream, so n lines are skipped from the start. An empty file
        // models as a single NoLine entry, and every n is then 0.
        for (std::size_t n : {model.size() / 3, model.size() / 2, model.size() - 1}) {
            DatabaseStream skipping(path);
            skipping.SkipLines(static_cast<std::int64_t>(n));
            DatabaseStream::LineText line;
            EXPECT_EQ(skipping.ReadLine(line), model[n].read) << "read " << n << " after skipping";
            EXPECT_EQ(std::string(line, model[n].text.size()), model[n].text) << "read " << n << " after skipping";
        }
    }
};

// Puts pattern at offset of the file, after lines of lineLength bytes, so that
// the pattern meets a block boundary or a 254-byte split there.
std::string PatternAt(std::size_t offset, const std::string& pattern, std::size_t lineLength)
{
    // Rows of lineLength 'a's plus CR LF, cut at offset. The cut can fall inside a row or between
    // its CR and LF, and the pattern follows right there.
    std::string bytes;
    while (bytes.size() < offset)
        bytes += std::string(lineLength, 'a') + "\r\n";
    bytes.resize(offset);
    return bytes + pattern + "tail\r\nmore";
}

TEST_F(DatabaseStreamTest, PatternsAcrossABlockBoundary)
{
    // Break shapes whose halves could be split by a refill, plus Ctrl-Z alone and after a CR.
    const std::vector<std::string> patterns = {"\r\n", "\r\r\n", "\r", "\rX", "\n", "\n\n", "\x1A", "\r\x1A"};
    for (const std::string& pattern : patterns) {
        // Lengths below, at and above the 254-byte split, so the split also lands near the
        // boundary.
        for (std::size_t lineLength : {99u, 253u, 254u, 300u}) {
            for (std::size_t offset = kBlock - 3; offset <= kBlock + 2; ++offset) {
                SCOPED_TRACE(::testing::Message() << "pattern " << ::testing::PrintToString(pattern)
                                                  << " lines of " << lineLength << " at " << offset);
                ExpectReadsLikeTheModel(PatternAt(offset, pattern, lineLength));
            }
        }
    }
}

TEST_F(DatabaseStreamTest, ALongRunWithoutBreaksAcrossBlocks)
{
    // A file with no break at all, then one ending in a CR at the last byte of the first block,
    // then two blocks of bare CRs, which all stay as text.
    ExpectReadsLikeTheModel(std::string(3 * kBlock + 17, 'x'));
    ExpectReadsLikeTheModel(std::string(kBlock - 1, 'x') + "\r");
    ExpectReadsLikeTheModel(std::string(2 * kBlock, '\r'));
}

TEST_F(DatabaseStreamTest, RandomFilesReadLikeTheModel)
{
    // Fixed seed, so a failing file can be rebuilt from its index.
    std::mt19937 random(20240611);
    const char alphabet[] = {'a', 'b', '\r', '\n', '\0', '\xFF'};
    for (int file = 0; file < 120; ++file) {
        // Files from dense line breaks to lines far longer than 254 bytes.
        const double breaks = std::vector<double>{0.002, 0.02, 0.15, 0.4}[file % 4];
        // Weights follow alphabet's order. Only CR and LF vary with the file, while NUL and 0xFF
        // stay rare.
        std::discrete_distribution<int> pick({1.0, 1.0, breaks, breaks, 0.01, 0.01});
        // Can be empty, and reaches past two blocks.
        std::string bytes(std::uniform_int_distribution<std::size_t>(0, 2 * kBlock + 600)(random), 'a');
        for (char& byte : bytes)
            byte = alphabet[pick(random)];
        // One file in five gets a single Ctrl-Z at a random place.
        if (file % 5 == 0 && !bytes.empty())
            bytes[std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random)] = '\x1A';
        SCOPED_TRACE(::testing::Message() << "file " << file << " of " << bytes.size() << " bytes");
        ExpectReadsLikeTheModel(bytes);
        // Stops at the first fatal mismatch instead of reporting the rest.
        if (HasFatalFailure())
            return;
    }
}

// Text as UTF-16 with its mark, in either byte order.
std::string Utf16(const std::u16string& text, bool littleEndian)
{
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char16_t unit : text) {
        // Splits each unit into its two bytes for the chosen order.
        const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
        bytes += littleEndian ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

TEST_F(DatabaseStreamTest, Utf16FilesReadAsUtf8)
{
    // Lone surrogate halves, expected to read as the same three bytes the odd-byte case below
    // calls U+FFFD.
    const std::u16string unpairedHigh(1, char16_t{0xD83D});
    const std::u16string unpairedLow(1, char16_t{0xDE00});
    const struct {
        std::u16string text;
        std::vector<std::string> lines;  // the lines read, up to the end
    } cases[] = {
        {u"fran\u00E7ais\r\n\u0436\u0438\u0437\u043D\u044C\n\u65E5\u672C\r\u00E9",
         {"\xEF\xBB\xBF" "fran\xC3\xA7" "ais", "\xD0\xB6\xD0\xB8\xD0\xB7\xD0\xBD\xD1\x8C",
          "\xE6\x97\xA5\xE6\x9C\xAC\r\xC3\xA9"}},
        {u"a\U0001F600b\u001Aafter Ctrl-Z\n", {"\xEF\xBB\xBF" "a\xF0\x9F\x98\x80" "b"}},
        {u"x" + unpairedHigh + u"y" + unpairedLow + u"\n" + unpairedHigh,
         {"\xEF\xBB\xBF" "x\xEF\xBF\xBDy\xEF\xBF\xBD", "\xEF\xBF\xBD"}},
    };
    // Each text runs in both byte orders: first against the model, then against its fixed lines.
    // The first case keeps a lone CR inside a line, and the second ends at Ctrl-Z.
    for (const auto& c : cases) {
        for (const bool littleEndian : {true, false}) {
            const std::string bytes = Utf16(c.text, littleEndian);
            SCOPED_TRACE(::testing::PrintToString(bytes));
            ExpectReadsLikeTheModel(bytes);
            DatabaseStream stream(WriteFile(bytes));
            for (const std::string& expected : c.lines) {
                DatabaseStream::LineText text;
                stream.ReadLine(text);
                EXPECT_EQ(std::string(text), expected);
            }
        }
    }
}

TEST_F(DatabaseStreamTest, Utf16CutInsideACharacterOrAUnit)
{
    // The line limit counts the decoded bytes: 127 two-byte characters make
    // 3 + 254 bytes, so the first line ends inside the 126th.
    const std::string bytes = Utf16(std::u16string(127, u'\u0436') + u"\nnext", true);
    DatabaseStream stream(WriteFile(bytes));
    DatabaseStream::LineText text;
    EXPECT_EQ(stream.ReadLine(text), LineRead::Line);
    std::string expected = "\xEF\xBB\xBF";
    for (int i = 0; i < 125; ++i)
        expected += "\xD0\xB6";
    // Three leading bytes plus 125 characters make 253 bytes, so the 254th is the first byte of
    // the next character.
    EXPECT_EQ(std::string(text), expected + "\xD0");
    EXPECT_EQ(stream.ReadLine(text), LineRead::Line);
    // The second line starts with the remaining byte of the split character.
    EXPECT_EQ(std::string(text), "\xB6\xD0\xB6");
    EXPECT_EQ(stream.ReadLine(text), LineRead::LastLine);
    EXPECT_STREQ(text, "next");

    // An odd byte at the end is no character: it reads as U+FFFD.
    DatabaseStream odd(WriteFile(Utf16(u"ab", false) + "c"));
    EXPECT_EQ(odd.ReadLine(text), LineRead::LastLine);
    EXPECT_EQ(std::string(text), "\xEF\xBB\xBF" "ab\xEF\xBF\xBD");
}

TEST_F(DatabaseStreamTest, AMarkOnlyAtTheStartMakesAFileUtf16)
{
    // Only a mark in the first two bytes counts. "a\xFF\xFE", a lone "\xFF" and "\xFE\xFE\xFF" are
    // read as plain bytes.
    for (const std::string& bytes : {std::string("\xFF\xFE"), std::string("\xFF"), std::string("a\xFF\xFE" "b\n"),
                                     std::string("\xFE\xFE\xFF"), std::string("\xEF\xBB\xBF" "a\n")}) {
        SCOPED_TRACE(::testing::PrintToString(bytes));
        ExpectReadsLikeTheModel(bytes);
    }
    DatabaseStream markOnly(WriteFile("\xFF\xFE"));
    DatabaseStream::LineText text;
    // A file holding just the mark reads as one LastLine of the three bytes every UTF-16 file's
    // first line begins with.
    EXPECT_EQ(markOnly.ReadLine(text), LineRead::LastLine);
    EXPECT_STREQ(text, "\xEF\xBB\xBF");
}

TEST_F(DatabaseStreamTest, RandomUtf16FilesReadLikeTheModel)
{
    std::mt19937 random(20261213);
    // Plain, two- and three-byte characters, both surrogate halves (paired
    // and not), line breaks, and now and then a Ctrl-Z.
    const char16_t alphabet[] = {u'a', u'\u0436', u'\u65E5', 0xD83D, 0xDE00, u'\r', u'\n', u'\x1A'};
    for (int file = 0; file < 60; ++file) {
        const double breaks = std::vector<double>{0.002, 0.02, 0.15}[file % 3];
        // Ctrl-Z gets weight only in every fourth file, and even there is rare.
        std::discrete_distribution<int> pick({1.0, 1.0, 1.0, 0.3, 0.3, breaks, breaks, file % 4 == 0 ? 0.00002 : 0.0});
        // Length in units, so the file is up to 2 * kBlock + 2 bytes.
        std::u16string text(std::uniform_int_distribution<std::size_t>(0, kBlock)(random), u'a');
        for (char16_t& unit : text)
            unit = alphabet[pick(random)];
        std::string bytes = Utf16(text, file % 2 == 0);
        // Every fifth file ends in an odd byte, which cannot form a whole unit.
        if (file % 5 == 0)
            bytes += 'z';
        SCOPED_TRACE(::testing::Message() << "file " << file << " of " << bytes.size() << " bytes");
        ExpectReadsLikeTheModel(bytes);
        if (HasFatalFailure())
            return;
    }
}

TEST_F(DatabaseStreamTest, SkippingStopsAtTheEnd)
{
    DatabaseStream stream(WriteFile("a\nb\nc\n"));
    stream.SkipLines(2);
    DatabaseStream::LineText text;
    EXPECT_EQ(stream.ReadLine(text), LineRead::Line);
    EXPECT_STREQ(text, "c");
    // Skipping far past the end must stop there, leaving nothing to read.
    stream.SkipLines(INT64_MAX);
    EXPECT_EQ(stream.ReadLine(text), LineRead::NoLine);
}

} // namespace
