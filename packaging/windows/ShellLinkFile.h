#pragma once

#include <string>
#include <vector>

// What a shell link (.lnk) file records, read from the file's own bytes in
// the documented binary layout (header, target ID list, link info, string
// data) rather than through the shell that wrote it, so that a test sees what
// is stored and not what the shell would make of it.
class ShellLinkFile {
public:
    // Parses the bytes of a whole .lnk file. A file that is not a shell link,
    // or whose parts run past its end, parses as invalid with a reason.
    explicit ShellLinkFile(const std::vector<unsigned char>& bytes);

    bool IsValid() const { return m_error.empty(); }
    const std::wstring& Error() const { return m_error; }

    // The target's local path from the link info ("C:\...\WLOOM.EXE"),
    // empty when the link records none.
    const std::wstring& TargetPath() const { return m_targetPath; }
    // The folder the target starts in, empty when the link records none.
    const std::wstring& WorkingFolder() const { return m_workingFolder; }
    const std::wstring& Arguments() const { return m_arguments; }

private:
    void Parse(const std::vector<unsigned char>& bytes);
    void ParseLinkInfo(const std::vector<unsigned char>& bytes, std::size_t start, std::size_t size);

    std::wstring m_error;
    std::wstring m_targetPath;
    std::wstring m_workingFolder;
    std::wstring m_arguments;
};
