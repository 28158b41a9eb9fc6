#pragma once

// The one rule by which the program's texts, which are bytes, become the
// characters a learner sees. Database lines are stored, compared and judged
// as the bytes the file holds; only what is shown is decoded, here.

#include <string>
#include <string_view>

namespace text {

// What `bytes` show as:
// - A UTF-8 byte order mark is not text: it is dropped wherever it stands (a
//   caption quotes a list's first line, mark and all).
// - Valid UTF-8 reads as UTF-8.
// - UTF-8 whose characters were cut by the line limit reads as UTF-8 too,
//   without the cut pieces: a character cut short before the end of the text
//   or before a plain ASCII byte (the caption's closing bracket), and up to
//   three continuation bytes at the start of the text or of one of its lines
//   (the rest of a line that was cut; the information window joins lines). It counts as UTF-8 only while it holds at least one whole character
//   of two or more bytes, so that a legacy text is never taken for cut UTF-8.
// - Anything else reads in the legacy code page: the system's ANSI code page
//   on Windows, Windows-1252 elsewhere.
std::u16string ShownText(std::string_view bytes);
// The same characters, written as UTF-8.
std::string ShownTextUtf8(std::string_view bytes);

// UTF-16 as UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf8FromUtf16(std::u16string_view units);
// Appends one code point as UTF-8.
void AppendUtf8(char32_t code_point, std::string& out);

}  // namespace text
