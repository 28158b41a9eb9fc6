/*
 * Sets window text from the program's bytes and reads it back. Each write keeps the bytes and the
 * wide string they became, tagged with the window's root. A read returns those bytes while the
 * window still shows that exact string; otherwise it converts what is shown to UTF-8.
 * ForgetWindowTexts drops a whole top-level window's entries at once.
 */
#include "platform/win32/WindowText.h"

#include <unordered_map>

#include "platform/win32/LiteralText.h"
#include "text/ReadingOrder.h"
#include "text/ShownText.h"

namespace platform::win32 {

namespace {

struct WrittenText {
    std::string bytes;
    std::wstring shown;  // as set, ampersands doubled where the control needs it
    HWND root = nullptr;
};

std::unordered_map<HWND, WrittenText>& WrittenTexts()
{
    static std::unordered_map<HWND, WrittenText> texts;
    return texts;
}

std::wstring SystemText(HWND window)
{
    // The extra character leaves room for the terminating null; resizing to the count
    // GetWindowTextW returns drops it.
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace

std::wstring WideShownText(std::string_view bytes)
{
    const std::u16string shown = text::InReadingOrder(text::ShownText(bytes));
    return std::wstring(shown.begin(), shown.end());
}

void WriteWindowText(HWND window, std::string_view bytes)
{
    std::wstring shown = WideShownText(bytes);
    if (ShowsTextLiterally(window))
        shown = DoubleAmpersands(shown);
    ::SetWindowTextW(window, shown.c_str());
    // The ampersand-doubled form is stored because that is what SystemText reads back and
    // ReadWindowText compares.
    WrittenTexts()[window] = {std::string(bytes), std::move(shown), ::GetAncestor(window, GA_ROOT)};
}

std::string ReadWindowText(HWND window)
{
    const std::wstring shown = SystemText(window);
    const auto written = WrittenTexts().find(window);
    // Any later change to the shown text, such as typing in an edit, breaks the match.
    if (written != WrittenTexts().end() && written->second.shown == shown)
        return written->second.bytes;
    const std::wstring text = ShowsTextLiterally(window) ? UndoubleAmpersands(shown) : shown;
    return text::Utf8FromUtf16(std::u16string(text.begin(), text.end()));
}

std::wstring ShownWindowText(HWND window)
{
    const std::wstring shown = SystemText(window);
    return ShowsTextLiterally(window) ? UndoubleAmpersands(shown) : shown;
}

void ForgetWindowTexts(HWND root)
{
    // Erase returns the next iterator.
    for (auto it = WrittenTexts().begin(); it != WrittenTexts().end();)
        it = it->second.root == root || it->first == root ? WrittenTexts().erase(it) : std::next(it);
}

}  // namespace platform::win32
