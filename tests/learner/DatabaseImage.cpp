/*
 * Builds the expected lines of a database file from its bytes. The oracle's reading of the bytes
 * goes through text-mode translation and is then cut at each LF into lines of at most 254 bytes,
 * each ending at its first NUL. Line and ShownLine return a shared empty string for any index
 * outside the lines. The shown forms are worked out for all lines at once, on the first in-range
 * ShownLine call.
 */
#include "tests/learner/DatabaseImage.h"

#include <vector>

#include "tests/support/Utf16Oracle.h"
#include "text/ShownText.h"

namespace {

constexpr std::size_t kLineBytes = 254;

// Text mode: a CR right before an LF goes, Ctrl-Z ends the text.
std::string Translated(const std::string& bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\x1A')
            break;
        // A lone CR, or one as the last byte, is kept.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            continue;
        text += bytes[i];
    }
    return text;
}

}  // namespace

DatabaseImage::DatabaseImage(const std::optional<std::string>& bytes) : m_readable(bytes.has_value())
{
    // Without bytes there are no lines, so every Line is empty and PairCount is 0.
    if (!bytes)
        return;
    const std::string text = Translated(utf16_oracle::FileAsRead(*bytes));
    std::size_t position = 0;
    bool atEnd = false;
    while (!atEnd) {
        std::string line;
        while (true) {
            if (position == text.size()) {
                atEnd = true;
                break;
            }
            const char byte = text[position++];
            if (byte == '\n')
                break;
            line += byte;
            // A line of exactly 254 bytes stops here before its LF is read, so the next pass reads
            // only that LF and yields an empty line.
            if (line.size() == kLineBytes)
                break;
        }
        // The read that finds the end with no byte left is not a line.
        if (atEnd && line.empty())
            break;
        m_lines.push_back(line.substr(0, line.find('\0')));
    }
}

const std::string& DatabaseImage::Line(std::int64_t n) const
{
    static const std::string empty;
    return n >= 0 && n < LineCount() ? m_lines[static_cast<std::size_t>(n)] : empty;
}

const std::string& DatabaseImage::ShownLine(std::int64_t n) const
{
    static const std::string empty;
    if (n < 0 || n >= LineCount())
        return empty;
    if (m_shownLines.empty())
        for (const std::string& line : m_lines)
            m_shownLines.push_back(text::ShownTextUtf8(line));
    return m_shownLines[static_cast<std::size_t>(n)];
}

std::int64_t DatabaseImage::PairCount() const
{
    // With the 19 introduction lines, 31 or 32 lines both give 6 pairs, because a last word
    // without a meaning is dropped.
    return LineCount() > kIntroductionLines ? (LineCount() - kIntroductionLines) / 2 : 0;
}
