/*
 * Checks how raw text bytes become what the learner sees. Each ShownCase pairs input bytes with
 * the expected UTF-8 and runs through ShownTextUtf8 as one parameterized test named after the
 * case. The legacy cases hold only where SystemCodePage reports 1252, which its own test checks.
 * Further tests cover ShownText's UTF-16 output above the basic plane, Utf8FromUtf16's replacement
 * of unpaired surrogates, and InReadingOrder's wrapping of right-to-left lines in U+202B and
 * U+202C.
 */
#include "text/ShownText.h"
#include "text/ReadingOrder.h"

#include "tests/text/SystemCodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// `name` becomes the test's name, so it must be unique and made only of letters, digits and
// underscores.
struct ShownCase {
    const char* name;
    std::string bytes;
    std::string shown;  // UTF-8
};

// The legacy cases read in Windows-1252, the code page of Linux and of a
// Western Windows (the Wine harness pins one).
const ShownCase kShownCases[] = {
    {"Empty", "", ""},
    {"Ascii", "abate", "abate"},
    {"Utf8", "fran\xC3\xA7" "ais", "fran\xC3\xA7" "ais"},
    {"Utf8Japanese", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"},
    {"Utf8FourBytes", "smile \xF0\x9F\x98\x80", "smile \xF0\x9F\x98\x80"},
    {"Utf8HebrewAndLatin", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D world", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D world"},
    {"MarkAtTheStart", "\xEF\xBB\xBF" "fran\xC3\xA7" "ais", "fran\xC3\xA7" "ais"},
    {"MarkInsideACaption", "Wordloom 1.0 - [\xEF\xBB\xBF" "French]", "Wordloom 1.0 - [French]"},
    {"MarkBeforeLegacy", "\xEF\xBB\xBF" "fran\xE7" "ais", "fran\xC3\xA7" "ais"},
    {"Windows1252", "fran\xE7" "ais", "fran\xC3\xA7" "ais"},
    {"Windows1252Punctuation", "\x80 \x93quote\x94 \x85", "\xE2\x82\xAC \xE2\x80\x9Cquote\xE2\x80\x9D \xE2\x80\xA6"},
    {"Windows1252Undefined", "\x81\x8D", "\xC2\x81\xC2\x8D"},
    {"LegacyEndingInALeadByte", "caf\xE9]", "caf\xC3\xA9]"},
    {"CutAtTheEnd", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA", "\xE6\x97\xA5\xE6\x9C\xAC"},
    {"CutBeforeACaptionsBracket", "[\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA]", "[\xE6\x97\xA5\xE6\x9C\xAC]"},
    {"RestOfACutCharacter", "\xAA\x9E\xE6\x97\xA5\xE6\x9C\xAC", "\xE6\x97\xA5\xE6\x9C\xAC"},
    {"CutAcrossTheLinesOfAJoinedText", "\xE6\x97\xA5\xE6\x9C\r\n\xAC\r\n\xE8\xAA\x9E", "\xE6\x97\xA5\r\n\r\n\xE8\xAA\x9E"},
    {"ContinuationInsideALineIsLegacy", "\xE6\x97\xA5 \xAC", "\xC3\xA6\xE2\x80\x94\xC2\xA5 \xC2\xAC"},
    // A cut with no whole character of more than one byte is no sign of UTF-8.
    {"CutWithNothingElseReadsAsLegacy", "abc\xC3", "abc\xC3\x83"},
    {"CutBeforeAnotherCharacterIsNoCut", "\xE6\x97\xA5\xE8\xAA\xE6\x9C\xAC",
     "\xC3\xA6\xE2\x80\x94\xC2\xA5\xC3\xA8\xC2\xAA\xC3\xA6\xC5\x93\xC2\xAC"},
    {"OverlongFormIsLegacy", "\xC0\x80", "\xC3\x80\xE2\x82\xAC"},
    {"EncodedSurrogateIsLegacy", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
};

class ShownTextTest : public testing::TestWithParam<ShownCase> {};

// Kept apart from the cases so that a non-Western code page shows as one clear cause instead of
// many failing legacy cases.
TEST(ShownTextSystem, LegacyTextsReadInWindows1252)
{
    EXPECT_EQ(SystemCodePage(), 1252u) << "the legacy cases below expect a Western code page";
}

TEST_P(ShownTextTest, ReadsAsTheLearnerExpects)
{
    // The whole string is compared, so a leftover byte order mark or a stray replacement character
    // also fails.
    EXPECT_EQ(text::ShownTextUtf8(GetParam().bytes), GetParam().shown);
}

// The lambda turns each case's name into the test's suffix, as in
// Cases/ShownTextTest.ReadsAsTheLearnerExpects/Ascii.
INSTANTIATE_TEST_SUITE_P(Cases, ShownTextTest, testing::ValuesIn(kShownCases),
                         [](const testing::TestParamInfo<ShownCase>& param) { return std::string(param.param.name); });

TEST(ShownText, AnyCharacterOutsideTheBasicPlaneIsOnePairOfSurrogates)
{
    // One code point above U+FFFF must come out as the two units of a single surrogate pair.
    EXPECT_EQ(text::ShownText("\xF0\x9F\x98\x80"), std::u16string(u"\U0001F600"));
}

TEST(Utf8FromUtf16, UnpairedSurrogatesBecomeTheReplacementCharacter)
{
    // A lone high surrogate, a lone low surrogate and a low before a high each yield one U+FFFD
    // per unit, while neighbouring characters survive.
    const struct {
        std::u16string units;
        std::string utf8;
    } cases[] = {
        {u"abc", "abc"},
        {u"\u05E9\u05DC", "\xD7\xA9\xD7\x9C"},
        {u"\U0001F600", "\xF0\x9F\x98\x80"},
        {std::u16string(1, char16_t{0xD83D}) + u"x", "\xEF\xBF\xBDx"},
        {std::u16string(1, char16_t{0xDE00}), "\xEF\xBF\xBD"},
        {std::u16string{char16_t{0xDE00}, char16_t{0xD83D}}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text::Utf8FromUtf16(c.units), c.utf8);
}

TEST(InReadingOrder, LinesThatBeginRightToLeftReadRightToLeftAsAWhole)
{
    // A line is wrapped only when its first letter is right to left: leading digits and quotes do
    // not decide, a Latin first letter leaves the line as it is, and empty lines and both CRLF and
    // LF breaks are kept.
    const struct {
        std::u16string shown;
        std::u16string ordered;
    } cases[] = {
        {u"", u""},
        {u"fran\u00E7ais", u"fran\u00E7ais"},
        {u"\u65E5\u672C\u8A9E", u"\u65E5\u672C\u8A9E"},
        {u"\u05E9\u05DC\u05D5\u05DD world!", u"\u202B\u05E9\u05DC\u05D5\u05DD world!\u202C"},
        {u"12, \"\u0633\u0644\u0627\u0645\"", u"\u202B12, \"\u0633\u0644\u0627\u0645\"\u202C"},
        // A Latin line that quotes Hebrew stays left to right: a caption.
        {u"Wordloom 1.0 - [\u05E2\u05D1\u05E8\u05D9\u05EA]", u"Wordloom 1.0 - [\u05E2\u05D1\u05E8\u05D9\u05EA]"},
        // Each line on its own, line breaks kept as they were.
        {u"word\r\n\u05E9\u05DC\r\n\r\n\u05D0 b\nc", u"word\r\n\u202B\u05E9\u05DC\u202C\r\n\r\n\u202B\u05D0 b\u202C\nc"},
    };
    // The message prints the input as UTF-8 so that a failing case can be recognised.
    for (const auto& c : cases)
        EXPECT_EQ(text::InReadingOrder(c.shown), c.ordered) << text::Utf8FromUtf16(c.shown);
}

}  // namespace
