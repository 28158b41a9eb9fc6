#pragma once

// What the tests expect the database reader to make of a file, written apart
// from the program's own decoding so that it can catch its faults: a file
// that begins with a UTF-16 byte order mark (FF FE little-endian, FE FF
// big-endian) reads as its text in UTF-8, the mark included (as EF BB BF);
// an unpaired surrogate and a last odd byte read as U+FFFD. Any other file
// reads as its own bytes.

#include <string>

namespace utf16_oracle {

inline void AppendUtf8(char32_t c, std::string& out)
{
    constexpr unsigned kLead[] = {0x00, 0xC0, 0xE0, 0xF0};
    const int extra = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    out += static_cast<char>(kLead[extra] | (c >> (6 * extra)));
    for (int shift = 6 * (extra - 1); shift >= 0; shift -= 6)
        out += static_cast<char>(0x80 | ((c >> shift) & 0x3F));
}

inline std::string FileAsRead(const std::string& bytes)
{
    const bool little = bytes.rfind("\xFF\xFE", 0) == 0;
    if (!little && bytes.rfind("\xFE\xFF", 0) != 0)
        return bytes;
    const auto unit = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return little ? a | b << 8 : a << 8 | b;
    };
    std::string text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const char32_t u = unit(i);
        const bool high = u >= 0xD800 && u < 0xDC00;
        if (high && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) < 0xE000) {
            AppendUtf8(0x10000 + ((u - 0xD800) << 10) + (unit(i + 2) - 0xDC00), text);
            i += 2;
        } else {
            AppendUtf8(u >= 0xD800 && u < 0xE000 ? 0xFFFD : u, text);
        }
    }
    if (bytes.size() % 2 != 0)
        AppendUtf8(0xFFFD, text);
    return text;
}

}  // namespace utf16_oracle
