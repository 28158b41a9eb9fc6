#pragma once

// Word lists as the learner's own editors save them: French in
// Windows-1252, and French, Russian, Japanese and Hebrew mixed with Latin in
// UTF-8 with and without a byte order mark and in UTF-16 little- and
// big-endian with one. The learner's file edits write them; the judge reads
// them by its own rules (DatabaseImage).

#include <cstdint>
#include <string>

// The bytes of list kind `number` (any number picks one of the kinds). The
// title ends in "e<generation>", so that each edit's list is told apart.
std::string EncodedList(int number, std::uint64_t generation);
