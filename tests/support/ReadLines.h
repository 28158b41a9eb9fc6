#pragma once

// The lines of a stream, a text or a file, each without its line break; a
// last line without a break counts too. A file that cannot be read has none.

#include <filesystem>
#include <fstream>
#include <istream>
#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> LinesOf(std::istream& in)
{
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

inline std::vector<std::string> LinesOf(const std::string& text)
{
    std::istringstream in(text);
    return LinesOf(in);
}

inline std::vector<std::string> LinesOfFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return LinesOf(in);
}
