#include "text/ShownText.h"

#include "text/LegacyText.h"

namespace text {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char16_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0xBF;
}

// A lead byte's sequence: how many continuation bytes follow, the range the
// first of them must lie in (which rules out overlong forms, surrogates and
// code points past U+10FFFF), and the lead's own bits.
struct Lead {
    unsigned char first, last;  // lead bytes this row covers
    int continuations;
    unsigned char second_low, second_high;
    unsigned char payload_mask;
};

constexpr Lead kLeads[] = {
    {0xC2, 0xDF, 1, 0x80, 0xBF, 0x1F},
    {0xE0, 0xE0, 2, 0xA0, 0xBF, 0x0F},
    {0xE1, 0xEC, 2, 0x80, 0xBF, 0x0F},
    {0xED, 0xED, 2, 0x80, 0x9F, 0x0F},
    {0xEE, 0xEF, 2, 0x80, 0xBF, 0x0F},
    {0xF0, 0xF0, 3, 0x90, 0xBF, 0x07},
    {0xF1, 0xF3, 3, 0x80, 0xBF, 0x07},
    {0xF4, 0xF4, 3, 0x80, 0x8F, 0x07},
};

const Lead* FindLead(unsigned char byte)
{
    for (const Lead& lead : kLeads) {
        if (byte >= lead.first && byte <= lead.last)
            return &lead;
    }
    return nullptr;
}

void AppendUtf16(char32_t code_point, std::u16string& out)
{
    if (code_point < 0x10000) {
        out.push_back(static_cast<char16_t>(code_point));
        return;
    }
    code_point -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (code_point >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (code_point & 0x3FF)));
}

enum class Reading { Utf8, CutUtf8, NotUtf8 };

// Reads `bytes` as UTF-8 into `out`, leaving out the pieces of characters
// that the line limit cut, and says how the bytes read.
Reading DecodeUtf8(std::string_view bytes, std::u16string& out)
{
    bool cut = false;
    bool whole_multibyte = false;
    std::size_t at = 0;
    while (at < bytes.size()) {
        // The rest of a character cut at the end of the line before: at the
        // start, or after a line break where a text joins several lines.
        if (at == 0 || bytes[at - 1] == '\n') {
            const std::size_t line_start = at;
            while (at < bytes.size() && at - line_start < 3 && IsContinuation(static_cast<unsigned char>(bytes[at]))) {
                cut = true;
                ++at;
            }
            if (at == bytes.size())
                break;
        }
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (byte < 0x80) {
            out.push_back(byte);
            ++at;
            continue;
        }
        const Lead* lead = FindLead(byte);
        if (lead == nullptr)
            return Reading::NotUtf8;
        char32_t code_point = byte & lead->payload_mask;
        int taken = 0;
        while (taken < lead->continuations && at + 1 + taken < bytes.size()) {
            const auto next = static_cast<unsigned char>(bytes[at + 1 + taken]);
            const bool fits = taken == 0 ? next >= lead->second_low && next <= lead->second_high : IsContinuation(next);
            if (!fits)
                break;
            code_point = (code_point << 6) | (next & 0x3F);
            ++taken;
        }
        const std::size_t after = at + 1 + taken;
        if (taken < lead->continuations) {
            // Cut short: only where a cut can leave it, at the end of the
            // text or before plain ASCII.
            if (after < bytes.size() && static_cast<unsigned char>(bytes[after]) >= 0x80)
                return Reading::NotUtf8;
            cut = true;
        } else {
            AppendUtf16(code_point, out);
            whole_multibyte = true;
        }
        at = after;
    }
    if (!cut)
        return Reading::Utf8;
    return whole_multibyte ? Reading::CutUtf8 : Reading::NotUtf8;
}

}  // namespace

std::u16string ShownText(std::string_view bytes)
{
    std::string unmarked(bytes);
    for (std::size_t at = unmarked.find(kByteOrderMark); at != std::string::npos; at = unmarked.find(kByteOrderMark, at))
        unmarked.erase(at, kByteOrderMark.size());
    std::u16string shown;
    if (DecodeUtf8(unmarked, shown) == Reading::NotUtf8)
        return FromLegacyCodePage(unmarked);
    return shown;
}

std::string ShownTextUtf8(std::string_view bytes)
{
    return Utf8FromUtf16(ShownText(bytes));
}

void AppendUtf8(char32_t code_point, std::string& out)
{
    if (code_point < 0x80) {
        out.push_back(static_cast<char>(code_point));
    } else if (code_point < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code_point >> 6)));
        out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
    } else if (code_point < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code_point >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code_point >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code_point >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
    }
}

std::string Utf8FromUtf16(std::u16string_view units)
{
    std::string out;
    out.reserve(units.size());
    for (std::size_t at = 0; at < units.size(); ++at) {
        const char16_t unit = units[at];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (high && at + 1 < units.size() && units[at + 1] >= 0xDC00 && units[at + 1] <= 0xDFFF) {
            AppendUtf8(0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{units[at + 1]} - 0xDC00), out);
            ++at;
        } else {
            AppendUtf8(high || low ? char32_t{kReplacement} : char32_t{unit}, out);
        }
    }
    return out;
}

}  // namespace text
