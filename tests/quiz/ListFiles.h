#pragma once

// A table of list files as learners' editors save them: ASCII, Windows-1252,
// UTF-8 with and without a mark, UTF-16 in both byte orders, a line cut
// inside a character, and Cyrillic, Japanese, Hebrew mixed with Latin and
// Arabic. Each case gives the file's bytes and what must show. The quiz-window
// tests (model and Win32) and the Qt drill tests share it.

#include <ostream>
#include <string>
#include <vector>

namespace list_files {

struct ListCase {
    const char* name;
    std::string bytes;
    // What shows: the title, and the word and meaning of pair k before " k";
    // the list has six pairs, k from 0 to 5, after 18 lines "intro n".
    std::u16string title, word, meaning;
};

void PrintTo(const ListCase& c, std::ostream* os);

std::vector<ListCase> ListCases();

// A shown text as a desktop sets it: each line that begins right to left
// wrapped to read so.
std::u16string Ordered(const std::u16string& shown);

}  // namespace list_files
