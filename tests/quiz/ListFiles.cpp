/*
 * Builds the table of list files that the quiz and drill tests share. Each case's text comes from
 * ListText, or byte by byte from Windows1252List, and Encoded turns it into a file's bytes in one
 * of four encodings. The case is stored together with the title, word and meaning that must show.
 * ListCases returns the whole table. Ordered gives an expected text in reading order, and PrintTo
 * names a case in gtest output.
 */
#include "tests/quiz/ListFiles.h"

#include "text/ReadingOrder.h"
#include "text/ShownText.h"

namespace list_files {

namespace {

enum class Encoding { Utf8, Utf8WithMark, Utf16LittleEndian, Utf16BigEndian };

// The UTF-8 forms convert through text::Utf8FromUtf16. Both UTF-16 forms leave the switch and go
// to the byte loop below.
std::string Encoded(const std::u16string& text, Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8:
        return text::Utf8FromUtf16(text);
    case Encoding::Utf8WithMark:
        // EF BB BF is the UTF-8 byte order mark.
        return "\xEF\xBB\xBF" + text::Utf8FromUtf16(text);
    case Encoding::Utf16LittleEndian:
    case Encoding::Utf16BigEndian:
        break;
    }
    const bool little = encoding == Encoding::Utf16LittleEndian;
    // The byte order mark comes first. Each code unit then follows in the chosen order: unit
    // 0x0436 is written 36 04 little-endian and 04 36 big-endian.
    std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
    for (const char16_t unit : text) {
        // Each 16-bit unit splits into its low and high byte; a surrogate pair goes out as two
        // units.
        const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
        bytes += little ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

// A list of six pairs: the word and meaning of pair k end in " k".
std::u16string ListText(const std::u16string& titleLines, int introLines, const std::u16string& word,
                        const std::u16string& meaning)
{
    // The introduction lines are numbered n % 10, so the tenth reads "intro 0". With 18 lines,
    // "intro 7" appears twice, at n = 7 and n = 17.
    std::u16string text = titleLines + u"\r\n";
    for (int n = 1; n <= introLines; ++n)
        text += u"intro " + std::u16string(1, static_cast<char16_t>(u'0' + n % 10)) + u"\r\n";
    for (char16_t k = u'0'; k < u'6'; ++k)
        text += word + u' ' + k + u"\r\n" + meaning + u' ' + k + u"\r\n";
    return text;
}

// "Fran\xE7ais", with the pairs "gar\xE7on k" and "\x93kid\x94 k".
std::string Windows1252List()
{
    // The literal is split after \xE7 because a hex escape would otherwise take in the hex digit
    // 'a' that follows.
    std::string bytes = "Fran\xE7" "ais\r\n";
    for (int n = 1; n <= 18; ++n)
        bytes += "intro " + std::to_string(n % 10) + "\r\n";
    for (char k = '0'; k < '6'; ++k)
        bytes += std::string("gar\xE7on ") + k + "\r\n\x93kid\x94 " + k + "\r\n";
    return bytes;
}

}  // namespace

void PrintTo(const ListCase& c, std::ostream* os)
{
    *os << c.name;
}

std::vector<ListCase> ListCases()
{
    const auto list = [](const char* name, Encoding encoding, const std::u16string& title,
                         const std::u16string& word, const std::u16string& meaning) {
        // Every case built by this lambda has 18 introduction lines, as ListCase promises.
        return ListCase{name, Encoded(ListText(title, 18, word, meaning), encoding), title, word, meaning};
    };
    // A title of 255 bytes: the line limit cuts its last character in two,
    // and the rest of it makes the next line. One introduction line fewer
    // keeps the pairs in their places.
    const std::u16string longTitle = u"a" + std::u16string(127, u'\u0436');
    // In UTF-8 the long title is 1 + 127 × 2 = 255 bytes. Its expected shown title is its first
    // 127 units, 'a' and 126 of the repeated character, with the cut character dropped.
    return {
        list("Ascii", Encoding::Utf8, u"Plain words", u"abate", u"to lessen"),
        {"Windows1252", Windows1252List(), u"Fran\u00E7ais", u"gar\u00E7on", u"\u201Ckid\u201D"},
        list("Utf8", Encoding::Utf8, u"Fran\u00E7ais", u"\u00E9t\u00E9", u"summer"),
        list("Utf8WithMark", Encoding::Utf8WithMark, u"Fran\u00E7ais", u"\u00E9t\u00E9", u"summer"),
        list("Utf16LittleEndian", Encoding::Utf16LittleEndian, u"\u0420\u0443\u0441\u0441\u043A\u0438\u0439",
             u"\u0436\u0438\u0437\u043D\u044C", u"life"),
        list("Utf16BigEndian", Encoding::Utf16BigEndian, u"\u65E5\u672C\u8A9E", u"\u65E5\u672C", u"Japan"),
        {"LineCutInsideACharacter", Encoded(ListText(longTitle, 17, u"w", u"m"), Encoding::Utf8),
         longTitle.substr(0, 127), u"w", u"m"},
        list("Cyrillic", Encoding::Utf8, u"\u0420\u0443\u0441\u0441\u043A\u0438\u0435 \u0441\u043B\u043E\u0432\u0430",
             u"\u0436\u0438\u0437\u043D\u044C", u"life"),
        list("Japanese", Encoding::Utf8, u"\u65E5\u672C\u8A9E\u306E\u5358\u8A9E", u"\u65E5\u672C\u8A9E",
             u"\u65E5\u672C\u306E\u8A00\u8449"),
        list("HebrewMixedWithLatin", Encoding::Utf8, u"\u05E2\u05D1\u05E8\u05D9\u05EA Hebrew",
             u"\u05E9\u05DC\u05D5\u05DD world", u"peace, \u05E9\u05DC\u05D5\u05DD"),
        list("Arabic", Encoding::Utf8, u"\u0627\u0644\u0639\u0631\u0628\u064A\u0629", u"\u0633\u0644\u0627\u0645",
             u"peace"),
    };
}

// Calls the same text::InReadingOrder that the headless host's Shown uses, so expected and shown
// texts are ordered alike.
std::u16string Ordered(const std::u16string& shown)
{
    return text::InReadingOrder(shown);
}

}  // namespace list_files
