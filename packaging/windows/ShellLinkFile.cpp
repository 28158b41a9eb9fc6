#include "ShellLinkFile.h"

#include <windows.h>

#include <cstdint>
#include <cstring>

namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::size_t kHeaderSize = 0x4C;
constexpr unsigned char kShellLinkClassId[16] = {0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                                                 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};

// Link flags in the header: which optional parts follow it.
constexpr std::uint32_t kHasTargetIdList = 0x01;
constexpr std::uint32_t kHasLinkInfo = 0x02;
constexpr std::uint32_t kHasName = 0x04;
constexpr std::uint32_t kHasRelativePath = 0x08;
constexpr std::uint32_t kHasWorkingDir = 0x10;
constexpr std::uint32_t kHasArguments = 0x20;
constexpr std::uint32_t kHasIconLocation = 0x40;
constexpr std::uint32_t kIsUnicode = 0x80;

// Link info flag: a volume and a local base path are present.
constexpr std::uint32_t kVolumeIdAndLocalBasePath = 0x01;
// Link info headers this long or longer carry Unicode path offsets too.
constexpr std::uint32_t kLinkInfoHeaderWithUnicode = 0x24;

// Thrown when a part of the file claims more bytes than the file holds.
struct Truncated {};

std::uint32_t ReadLittleEndian(const Bytes& bytes, std::size_t at, std::size_t width)
{
    if (at > bytes.size() || bytes.size() - at < width)
        throw Truncated{};
    std::uint32_t value = 0;
    for (std::size_t i = width; i-- > 0;)
        value = (value << 8) | bytes[at + i];
    return value;
}

std::uint32_t Read16(const Bytes& bytes, std::size_t at) { return ReadLittleEndian(bytes, at, 2); }
std::uint32_t Read32(const Bytes& bytes, std::size_t at) { return ReadLittleEndian(bytes, at, 4); }

std::wstring FromCodePage(const char* text, std::size_t length)
{
    if (length == 0)
        return {};
    const int wide = MultiByteToWideChar(CP_ACP, 0, text, static_cast<int>(length), nullptr, 0);
    std::wstring result(static_cast<std::size_t>(wide), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text, static_cast<int>(length), result.data(), wide);
    return result;
}

// A string ended by a NUL, in the system code page or in UTF-16.
std::wstring ReadTerminated(const Bytes& bytes, std::size_t at, bool utf16)
{
    const std::size_t unit = utf16 ? 2 : 1;
    std::wstring result;
    std::string narrow;
    for (;; at += unit) {
        const std::uint32_t c = ReadLittleEndian(bytes, at, unit);
        if (c == 0)
            break;
        if (utf16)
            result.push_back(static_cast<wchar_t>(c));
        else
            narrow.push_back(static_cast<char>(c));
    }
    return utf16 ? result : FromCodePage(narrow.data(), narrow.size());
}

// A string data entry: a count of characters, then the characters.
std::wstring ReadCounted(const Bytes& bytes, std::size_t& at, bool utf16)
{
    const std::size_t count = Read16(bytes, at);
    const std::size_t unit = utf16 ? 2 : 1;
    at += 2;
    if (bytes.size() - at < count * unit)
        throw Truncated{};
    std::wstring result;
    if (utf16) {
        for (std::size_t i = 0; i < count; ++i)
            result.push_back(static_cast<wchar_t>(Read16(bytes, at + 2 * i)));
    } else {
        result = FromCodePage(reinterpret_cast<const char*>(bytes.data() + at), count);
    }
    at += count * unit;
    // Some writers count a terminating NUL as well; it is not part of the text.
    while (!result.empty() && result.back() == L'\0')
        result.pop_back();
    return result;
}

} // namespace

ShellLinkFile::ShellLinkFile(const Bytes& bytes)
{
    try {
        Parse(bytes);
    } catch (const Truncated&) {
        m_error = L"a part runs past the end of the file";
    }
}

void ShellLinkFile::Parse(const Bytes& bytes)
{
    if (bytes.size() < kHeaderSize || Read32(bytes, 0) != kHeaderSize ||
        std::memcmp(bytes.data() + 4, kShellLinkClassId, sizeof kShellLinkClassId) != 0) {
        m_error = L"no shell link header";
        return;
    }
    const std::uint32_t flags = Read32(bytes, 0x14);
    std::size_t at = kHeaderSize;
    if (flags & kHasTargetIdList)
        at += 2 + Read16(bytes, at);
    if (flags & kHasLinkInfo) {
        const std::size_t size = Read32(bytes, at);
        ParseLinkInfo(bytes, at, size);
        at += size;
    }

    // The string data entries follow in this order, each present only with its flag.
    struct StringEntry {
        std::uint32_t flag;
        std::wstring ShellLinkFile::*field;
    };
    const StringEntry entries[] = {
        {kHasName, nullptr},
        {kHasRelativePath, nullptr},
        {kHasWorkingDir, &ShellLinkFile::m_workingFolder},
        {kHasArguments, &ShellLinkFile::m_arguments},
        {kHasIconLocation, nullptr},
    };
    const bool utf16 = (flags & kIsUnicode) != 0;
    for (const StringEntry& entry : entries) {
        if (!(flags & entry.flag))
            continue;
        std::wstring text = ReadCounted(bytes, at, utf16);
        if (entry.field)
            this->*entry.field = std::move(text);
    }
}

void ShellLinkFile::ParseLinkInfo(const Bytes& bytes, std::size_t start, std::size_t size)
{
    if (size > bytes.size() - start)
        throw Truncated{};
    const Bytes info(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                     bytes.begin() + static_cast<std::ptrdiff_t>(start + size));
    const std::uint32_t headerSize = Read32(info, 4);
    if (!(Read32(info, 8) & kVolumeIdAndLocalBasePath))
        return;
    // The local base path and the common path suffix together name the target.
    if (headerSize >= kLinkInfoHeaderWithUnicode && Read32(info, 0x1C) != 0) {
        m_targetPath = ReadTerminated(info, Read32(info, 0x1C), true) + ReadTerminated(info, Read32(info, 0x20), true);
    } else {
        m_targetPath = ReadTerminated(info, Read32(info, 0x10), false) + ReadTerminated(info, Read32(info, 0x18), false);
    }
}
