#include "database/DatabaseBytes.h"

#include <algorithm>
#include <cstring>

#include "text/ShownText.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Raw bytes read at a time from a UTF-16 file.
constexpr std::size_t kRawBlock = 32 * 1024;

bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

DatabaseBytes::DatabaseBytes(const std::string& path) : m_file(path)
{
    while (m_headCount < sizeof m_head) {
        const std::size_t count = m_file.Read(m_head + m_headCount, sizeof m_head - m_headCount);
        if (count == 0)
            break;
        m_headCount += count;
    }
    if (m_headCount < 2)
        return;
    const auto first = static_cast<unsigned char>(m_head[0]);
    const auto second = static_cast<unsigned char>(m_head[1]);
    if (first == 0xFF && second == 0xFE)
        m_encoding = Encoding::Utf16LittleEndian;
    else if (first == 0xFE && second == 0xFF)
        m_encoding = Encoding::Utf16BigEndian;
    else
        return;
    // The mark is the first unit: it goes through the decoder like any other.
    m_raw.reset(new char[kRawBlock]);
    m_decoded.reserve(kRawBlock / 2 * 3 + 6);
    std::memcpy(m_raw.get(), m_head, 2);
    m_rawKept = 2;
    m_headCount = 0;
}

std::size_t DatabaseBytes::Read(char* buffer, std::size_t size)
{
    if (m_encoding != Encoding::Bytes)
        return ReadUtf16(buffer, size);
    // The bytes read to look for a mark come first, with the rest of the block.
    const std::size_t given = std::min(size, m_headCount);
    std::memcpy(buffer, m_head, given);
    std::memmove(m_head, m_head + given, m_headCount - given);
    m_headCount -= given;
    return given + m_file.Read(buffer + given, size - given);
}

std::size_t DatabaseBytes::ReadUtf16(char* buffer, std::size_t size)
{
    // A unit becomes at most 3 bytes of UTF-8. Units in a third of the room,
    // less two for a waiting high surrogate and a last odd byte, always fit.
    const std::size_t rawRoom = std::min(kRawBlock, (size / 3 - 2) * 2);
    while (m_decoded.empty() && !(m_fileEnded && m_rawKept == 0 && m_highSurrogate == 0)) {
        std::size_t rawEnd = m_rawKept;
        if (!m_fileEnded) {
            const std::size_t count = m_file.Read(m_raw.get() + m_rawKept, rawRoom - m_rawKept);
            m_fileEnded = count == 0;
            rawEnd += count;
        }
        const auto* raw = reinterpret_cast<const unsigned char*>(m_raw.get());
        const bool littleEndian = m_encoding == Encoding::Utf16LittleEndian;
        std::size_t at = 0;
        for (; at + 1 < rawEnd; at += 2) {
            const char16_t unit = littleEndian ? static_cast<char16_t>(raw[at] | raw[at + 1] << 8)
                                               : static_cast<char16_t>(raw[at] << 8 | raw[at + 1]);
            if (m_highSurrogate != 0) {
                if (IsLowSurrogate(unit)) {
                    text::AppendUtf8(0x10000 + ((char32_t{m_highSurrogate} - 0xD800) << 10) + (unit - 0xDC00),
                                     m_decoded);
                    m_highSurrogate = 0;
                    continue;
                }
                text::AppendUtf8(kReplacement, m_decoded);
                m_highSurrogate = 0;
            }
            if (IsHighSurrogate(unit))
                m_highSurrogate = unit;
            else
                text::AppendUtf8(IsLowSurrogate(unit) ? kReplacement : char32_t{unit}, m_decoded);
        }
        // An odd byte waits for its partner, unless the file has ended.
        m_rawKept = rawEnd - at;
        if (m_rawKept != 0)
            m_raw[0] = m_raw[at];
        if (m_fileEnded) {
            if (m_highSurrogate != 0)
                text::AppendUtf8(kReplacement, m_decoded);
            if (m_rawKept != 0)
                text::AppendUtf8(kReplacement, m_decoded);
            m_highSurrogate = 0;
            m_rawKept = 0;
        }
    }
    const std::size_t given = m_decoded.size();
    std::memcpy(buffer, m_decoded.data(), given);
    m_decoded.clear();
    return given;
}
