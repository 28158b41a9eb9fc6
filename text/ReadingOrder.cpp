#include "text/ReadingOrder.h"

#include <iterator>

namespace text {

namespace {

constexpr char16_t kRightToLeftEmbedding = 0x202B;
constexpr char16_t kPopDirectionalFormatting = 0x202C;

struct Range {
    char16_t first, last;
};

// Right-to-left scripts of the basic plane: Hebrew, Arabic, Syriac, Thaana,
// NKo, Samaritan, Mandaic and their supplements and presentation forms.
constexpr Range kRightToLeft[] = {
    {0x0590, 0x08FF},
    {0xFB1D, 0xFDFF},
    {0xFE70, 0xFEFF},
};

// Characters with no direction of their own (or only a weak one) that may
// come before a line's first letter: digits, punctuation, symbols, spaces
// and formatting characters.
constexpr Range kNeutral[] = {
    {0x0000, 0x0040}, {0x005B, 0x0060}, {0x007B, 0x00BF}, {0x00D7, 0x00D7}, {0x00F7, 0x00F7},
    {0x2000, 0x2BFF}, {0x3000, 0x3004}, {0x3008, 0x3020}, {0xFE30, 0xFE4F}, {0xFF00, 0xFF20},
    {0xD800, 0xDFFF},
};

bool IsIn(const Range* ranges, std::size_t count, char16_t unit)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (unit >= ranges[i].first && unit <= ranges[i].last)
            return true;
    }
    return false;
}

enum class Direction { LeftToRight, RightToLeft };

Direction LineDirection(std::u16string_view line)
{
    for (const char16_t unit : line) {
        if (IsIn(kRightToLeft, std::size(kRightToLeft), unit))
            return Direction::RightToLeft;
        if (!IsIn(kNeutral, std::size(kNeutral), unit))
            return Direction::LeftToRight;
    }
    return Direction::LeftToRight;
}

}  // namespace

std::u16string InReadingOrder(std::u16string_view shown)
{
    std::u16string ordered;
    ordered.reserve(shown.size());
    std::size_t start = 0;
    while (start <= shown.size()) {
        std::size_t end = shown.find(u'\n', start);
        if (end == std::u16string_view::npos)
            end = shown.size();
        std::u16string_view line = shown.substr(start, end - start);
        if (!line.empty() && line.back() == u'\r')
            line.remove_suffix(1);
        if (LineDirection(line) == Direction::RightToLeft) {
            ordered += kRightToLeftEmbedding;
            ordered += line;
            ordered += kPopDirectionalFormatting;
        } else {
            ordered += line;
        }
        ordered += shown.substr(start + line.size(), end - start - line.size());
        if (end < shown.size())
            ordered += u'\n';
        start = end + 1;
    }
    return ordered;
}

}  // namespace text
