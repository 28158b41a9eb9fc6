#include "tests/learner/DatabaseImage.h"

#include <vector>

#include "text/ShownText.h"

namespace {

constexpr std::size_t kLineBytes = 254;
constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf8(char32_t point, std::string& out)
{
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | point >> 6);
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | point >> 12);
        out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | point >> 18);
        out += static_cast<char>(0x80 | (point >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

// A file that begins with a UTF-16 byte order mark holds UTF-16 text, which
// reads as UTF-8, the mark included; an unpaired surrogate and a last odd
// byte read as U+FFFD. Any other file is its own bytes.
std::string Decoded(const std::string& bytes)
{
    if (bytes.size() < 2)
        return bytes;
    const auto first = static_cast<unsigned char>(bytes[0]);
    const auto second = static_cast<unsigned char>(bytes[1]);
    const bool littleEndian = first == 0xFF && second == 0xFE;
    if (!littleEndian && !(first == 0xFE && second == 0xFF))
        return bytes;
    std::vector<char16_t> units;
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        const auto a = static_cast<unsigned char>(bytes[at]);
        const auto b = static_cast<unsigned char>(bytes[at + 1]);
        units.push_back(static_cast<char16_t>(littleEndian ? (b << 8 | a) : (a << 8 | b)));
    }
    auto isHigh = [](char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; };
    auto isLow = [](char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; };
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (isHigh(units[i]) && i + 1 < units.size() && isLow(units[i + 1])) {
            AppendUtf8(0x10000 + ((char32_t{units[i]} - 0xD800) << 10) + (char32_t{units[i + 1]} - 0xDC00), text);
            ++i;
        } else {
            AppendUtf8(isHigh(units[i]) || isLow(units[i]) ? kReplacement : char32_t{units[i]}, text);
        }
    }
    if (bytes.size() % 2 != 0)
        AppendUtf8(kReplacement, text);
    return text;
}

// Text mode: a CR right before an LF goes, Ctrl-Z ends the text.
std::string Translated(const std::string& bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\x1A')
            break;
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            continue;
        text += bytes[i];
    }
    return text;
}

}  // namespace

DatabaseImage::DatabaseImage(const std::optional<std::string>& bytes) : m_readable(bytes.has_value())
{
    if (!bytes)
        return;
    const std::string text = Translated(Decoded(*bytes));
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
    return LineCount() > kIntroductionLines ? (LineCount() - kIntroductionLines) / 2 : 0;
}
