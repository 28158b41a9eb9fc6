/*
 * Builds the bytes of a test word list in one of 17 script-and-encoding kinds. EncodedList first
 * writes the whole list as UTF-8 with CR LF line ends, putting a byte order mark first for the
 * marked UTF-8 kind and the UTF-16 kinds. Encoded then turns that text into the kind's encoding,
 * with CodePoints and AppendUnit doing the decoding and byte writing.
 */
#include "tests/learner/EncodedLists.h"

#include <iterator>
#include <stdexcept>
#include <vector>

namespace {

enum class Encoding { Windows1252, Utf8, Utf8WithMark, Utf16LittleEndian, Utf16BigEndian };

struct Script {
    const char* title;
    const char* pairs[6][2];  // Word and meaning, in UTF-8.
};

// French only has characters that Windows-1252 holds; the others need
// Unicode. Japanese has a character outside the basic plane (a surrogate
// pair in UTF-16); Hebrew has words and meanings that mix in Latin.
const Script kFrench = {"Verbes français",
                        {{"être", "to be"},
                         {"aller", "to go"},
                         {"façonner", "to shape"},
                         {"élever", "to raise"},
                         {"naître", "to be born"},
                         {"rêver", "to dream"}}};
const Script kRussian = {"Русские слова",
                         {{"дом", "house"},
                          {"вода", "water"},
                          {"книга", "book"},
                          {"язык", "language, tongue"},
                          {"ёж", "hedgehog"},
                          {"мир", "peace, world"}}};
const Script kJapanese = {"日本語の単語",
                          {{"水", "water"},
                           {"本", "book"},
                           {"日本語", "Japanese"},
                           {"猫", "cat"},
                           {"𠮷野家", "Yoshinoya (a variant 吉)"},
                           {"ありがとう", "thank you"}}};
const Script kHebrew = {"מילים בעברית",
                        {{"שלום", "peace"},
                         {"ספר", "book"},
                         {"מים", "water"},
                         {"בית", "house"},
                         {"HTML בעברית", "a web page in Hebrew"},
                         {"אבא", "dad (אבא)"}}};

struct Kind {
    const Script* script;
    Encoding encoding;
};

// Only French appears in Windows-1252, since Encoded throws for the other scripts' characters in
// that encoding.
const Kind kKinds[] = {
    {&kFrench, Encoding::Windows1252},        {&kFrench, Encoding::Utf8},
    {&kFrench, Encoding::Utf8WithMark},       {&kFrench, Encoding::Utf16LittleEndian},
    {&kFrench, Encoding::Utf16BigEndian},     {&kRussian, Encoding::Utf8},
    {&kRussian, Encoding::Utf8WithMark},      {&kRussian, Encoding::Utf16LittleEndian},
    {&kRussian, Encoding::Utf16BigEndian},    {&kJapanese, Encoding::Utf8},
    {&kJapanese, Encoding::Utf8WithMark},     {&kJapanese, Encoding::Utf16LittleEndian},
    {&kJapanese, Encoding::Utf16BigEndian},   {&kHebrew, Encoding::Utf8},
    {&kHebrew, Encoding::Utf8WithMark},       {&kHebrew, Encoding::Utf16LittleEndian},
    {&kHebrew, Encoding::Utf16BigEndian},
};

// Decodes UTF-8 by its lead byte: below 0x80 is one byte, below 0xE0 two, below 0xF0 three, else
// four. The lead keeps the bits of 0x7F >> length, and each continuation byte adds six bits. For
// C3 A9: 0xC3 & 0x1F = 3, then 3 << 6 | 0x29 = 0xE9.
std::vector<char32_t> CodePoints(const std::string& utf8)
{
    std::vector<char32_t> points;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int i = 1; i < length; ++i)
            point = point << 6 | (static_cast<unsigned char>(utf8[at + i]) & 0x3F);
        points.push_back(point);
        at += static_cast<std::size_t>(length);
    }
    return points;
}

// Writes one UTF-16 unit as two bytes, low byte first for little-endian: U+00E9 gives E9 00, and
// 00 E9 for big-endian.
void AppendUnit(char16_t unit, Encoding encoding, std::string& out)
{
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    out += encoding == Encoding::Utf16LittleEndian ? std::string{low, high} : std::string{high, low};
}

std::string Encoded(const std::string& utf8, Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8:
    case Encoding::Utf8WithMark:
        return utf8;
    case Encoding::Windows1252: {
        std::string bytes;
        for (const char32_t point : CodePoints(utf8)) {
            // Only code points up to 0xFF and outside 0x80 to 0x9F pass, and each becomes the byte
            // of the same value, so ç (U+00E7) becomes E7.
            if (point > 0xFF || (point >= 0x80 && point < 0xA0))
                throw std::invalid_argument("not a Windows-1252 text: " + utf8);
            bytes += static_cast<char>(point);
        }
        return bytes;
    }
    case Encoding::Utf16LittleEndian:
    case Encoding::Utf16BigEndian: {
        std::string bytes;
        for (const char32_t point : CodePoints(utf8)) {
            if (point < 0x10000) {
                AppendUnit(static_cast<char16_t>(point), encoding, bytes);
            } else {
                // A point above the basic plane becomes a surrogate pair: 𠮷 is U+20BB7, and minus
                // 0x10000 that is 0x10BB7. Its top ten bits, 0x42, give D842, and its low ten
                // bits, 0x3B7, give DFB7.
                AppendUnit(static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10)), encoding, bytes);
                AppendUnit(static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF)), encoding, bytes);
            }
        }
        return bytes;
    }
    }
    return utf8;
}

}  // namespace

std::string EncodedList(int number, std::uint64_t generation)
{
    // The number is converted to unsigned and taken modulo the 17 kinds, so a negative number also
    // lands on a kind.
    const Kind& kind = kKinds[static_cast<unsigned>(number) % std::size(kKinds)];
    std::string text = std::string(kind.encoding == Encoding::Utf8 || kind.encoding == Encoding::Windows1252
                                       ? ""
                                       : "\xEF\xBB\xBF") +
                       kind.script->title + " e" + std::to_string(generation) + "\r\n";
    for (int n = 1; n < 19; ++n)
        text += kind.script->pairs[n % 6][1] + std::string(" ") + std::to_string(n) + "\r\n";
    for (const auto& pair : kind.script->pairs)
        text += std::string(pair[0]) + "\r\n" + pair[1] + "\r\n";
    // A byte order mark in UTF-16 is the same character as in UTF-8.
    return Encoded(text, kind.encoding);
}
