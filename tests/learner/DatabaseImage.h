#pragma once

// What a database file should read as, worked out from its bytes on the
// test's side: the lines as the program numbers them, the title, and the
// complete word/meaning pairs after the 19 lines of introduction, and what
// each line shows as. The learner checks the quiz window against this.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "database/Layout.h"

class DatabaseImage {
public:
    // No bytes: the path names nothing the program can read.
    explicit DatabaseImage(const std::optional<std::string>& bytes);

    bool Readable() const { return m_readable; }
    // A file that begins with a UTF-16 byte order mark (FF FE or FE FF) is
    // its text in UTF-8, the mark included; an unpaired surrogate and a last
    // odd byte read as U+FFFD. The rules below apply to that text.
    // Lines as read: CR LF reads as LF, Ctrl-Z ends the file, a line of 254
    // bytes or more is cut into pieces of 254 (so one of exactly 254 bytes
    // and its LF is followed by an empty line), and a final line break
    // begins no further line.
    std::int64_t LineCount() const { return static_cast<std::int64_t>(m_lines.size()); }
    // Line n as callers see it (up to a NUL byte); empty past the end.
    const std::string& Line(std::int64_t n) const;
    // Complete pairs after the introduction; pair k is lines 19 + 2k and 20 + 2k.
    std::int64_t PairCount() const;
    const std::string& Word(std::int64_t k) const { return Line(kIntroductionLines + 2 * k); }
    const std::string& Meaning(std::int64_t k) const { return Line(kIntroductionLines + 2 * k + 1); }
    // What line n shows as on screen (text::ShownTextUtf8 of its bytes).
    const std::string& ShownLine(std::int64_t n) const;
    const std::string& ShownWord(std::int64_t k) const { return ShownLine(kIntroductionLines + 2 * k); }
    const std::string& ShownMeaning(std::int64_t k) const { return ShownLine(kIntroductionLines + 2 * k + 1); }

private:
    bool m_readable = false;
    std::vector<std::string> m_lines;
    mutable std::vector<std::string> m_shownLines;  // Worked out when first asked for.
};
