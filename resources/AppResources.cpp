// The program's resources: the three dialog templates, the main menu, the
// string table, the icon, the logo and the version data.

#include "platform/framework/Constants.h"
#include "platform/framework/ResourceSet.h"
#include "resources/Version.h"
#include "resources/resource.h"

#include "resources/images/quiz_icon_16.xpm"
#include "resources/images/quiz_icon_24.xpm"
#include "resources/images/quiz_icon_32.xpm"
#include "resources/images/quiz_picture.xpm"

using platform::ControlTemplate;
using platform::DialogTemplate;
using platform::TemplateFormat;
using platform::WindowClass;

namespace {

// Identifier of every control that has none of its own: the group boxes, the picture static and
// the texts of the About box.
constexpr int NoId = -1;
// Base style of the shown controls; a control whose style leaves WS_VISIBLE out starts hidden, and
// the script writer then appends NOT WS_VISIBLE to its CONTROL statement.
constexpr DWORD Visible = WS_CHILD | WS_VISIBLE;

// N comes from the array's type, so every XPM line (header, colour lines and rows) is taken; the
// vector holds pointers to the array's strings. width and height must equal the XPM's own size
// times pixelScale, or ReadXpm throws.
template <std::size_t N>
platform::ImageData Image(int width, int height, const char* const (&xpm)[N], int pixelScale = 1)
{
    return {width, height, 16, std::vector<const char*>(xpm, xpm + N), pixelScale};
}

// The icon in every size that desktops ask for: Windows takes 16, 24, 32, 48
// and 256 pixels, Linux desktops 48 to 256. The larger sizes are the 24- and
// 32-pixel art at whole multiples, which keeps the pixel art sharp; 24 is
// drawn of its own, as 16 and 32 scale to it by no whole factor.
std::vector<platform::ImageData> IconImages()
{
    // The images go into the .ico file in this order, the 32-pixel one first. Example: the 256
    // entry is the 32-pixel art at scale 8, 32 × 8 = 256, so each source pixel becomes an 8 × 8
    // square.
    return {
        Image(32, 32, quiz_icon_32_xpm),      Image(16, 16, quiz_icon_16_xpm),
        Image(24, 24, quiz_icon_24_xpm),      Image(48, 48, quiz_icon_24_xpm, 2),
        Image(64, 64, quiz_icon_32_xpm, 2),   Image(128, 128, quiz_icon_32_xpm, 4),
        Image(256, 256, quiz_icon_32_xpm, 8),
    };
}

// The main window. The question line and the options show database texts,
// so they show every '&' as it is stored (SS_NOPREFIX, BS_NOPREFIX).
DialogTemplate QuizTemplate()
{
    // The five options leave WS_VISIBLE out and so start hidden. Auto radio buttons clear each
    // other within a group; the options follow the question static, whose WS_GROUP starts their
    // group.
    constexpr DWORD option = WS_CHILD | BS_AUTORADIOBUTTON | BS_NOPREFIX;
    // The two direction buttons are radio buttons drawn as push buttons (BS_PUSHLIKE), so the
    // chosen direction stays pressed in.
    constexpr DWORD direction = Visible | BS_AUTORADIOBUTTON | BS_PUSHLIKE;
    // The extended format lets controls carry the WS_EX_TRANSPARENT styles below; the script
    // writer throws for a standard template whose controls have any extended style. Positions and
    // sizes are dialog units, not pixels.
    return {
        IDD_QUIZ,
        TemplateFormat::Extended,
        WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME | DS_CENTER | DS_SETFOREGROUND |
            DS_3DLOOK | DS_SETFONT,
        WS_EX_APPWINDOW,
        0, 0, 383, 186,
        version::ProgramTitle,
        IDR_QUIZ_MENU,
        {8, "MS Sans Serif", 0, false, 1},
        {
            {WindowClass::Button, IDCANCEL, "&Quit ", 296, 169, 80, 14, Visible | BS_PUSHBUTTON | WS_TABSTOP},
            {WindowClass::Button, NoId, "Problem Sets", 296, 9, 80, 45, Visible | BS_GROUPBOX, WS_EX_TRANSPARENT},
            {WindowClass::Button, IDC_WORD_TO_MEANING, "&Word to Meaning", 302, 19, 70, 15, direction},
            {WindowClass::Button, IDC_MEANING_TO_WORD, "Meaning to Word", 302, 35, 70, 15, direction},
            {WindowClass::Button, NoId, "Question", 6, 9, 285, 120, Visible | BS_GROUPBOX, WS_EX_TRANSPARENT},
            {WindowClass::Static, IDC_QUESTION, "Static", 16, 19, 270, 10, Visible | SS_LEFT | SS_NOPREFIX | WS_GROUP,
             WS_EX_TRANSPARENT},
            {WindowClass::Button, IDC_OPTION1, "", 22, 35, 265, 10, option, WS_EX_TRANSPARENT},
            {WindowClass::Button, IDC_OPTION2, "", 22, 49, 260, 10, option, WS_EX_TRANSPARENT},
            {WindowClass::Button, IDC_OPTION3, "", 22, 65, 260, 10, option, WS_EX_TRANSPARENT},
            {WindowClass::Button, IDC_OPTION4, "", 22, 80, 265, 10, option, WS_EX_TRANSPARENT},
            {WindowClass::Button, IDC_OPTION5, "", 22, 94, 265, 10, option, WS_EX_TRANSPARENT},
            {WindowClass::Button, NoId, "Answer", 6, 134, 285, 50, Visible | BS_GROUPBOX, WS_EX_TRANSPARENT},
            {WindowClass::Edit, IDC_ANSWER, "", 12, 155, 275, 25,
             Visible | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
             WS_EX_DLGMODALFRAME | WS_EX_TRANSPARENT},
            {WindowClass::Static, IDC_RESULT, "No, you are wrong! The Correct answer is:", 36, 145, 250, 10,
             Visible | SS_LEFT | WS_GROUP, WS_EX_TRANSPARENT},
            {WindowClass::Button, IDC_GO, "&GO!!", 106, 110, 65, 15, Visible | BS_PUSHBUTTON | WS_TABSTOP},
            {WindowClass::Button, IDC_NEXT, "&Next >>", 182, 110, 65, 15, Visible | BS_PUSHBUTTON | WS_TABSTOP},
            {WindowClass::Button, NoId, "Preloaded Databases", 296, 59, 80, 45, Visible | BS_GROUPBOX,
             WS_EX_TRANSPARENT},
            {WindowClass::Button, IDC_SAT100, "SAT100", 302, 70, 70, 15, Visible | BS_PUSHBUTTON | WS_TABSTOP},
            {WindowClass::Button, IDC_GRE1265, "GRE1265", 302, 84, 70, 15, Visible | BS_PUSHBUTTON | WS_TABSTOP},
            {WindowClass::Static, NoId, "", 302, 107, 67, 58, Visible | SS_BITMAP, 0, IDB_QUIZ_PICTURE},
        },
    };
}

// The information window: a read-only text and an OK button.
DialogTemplate InfoTemplate()
{
    // A resizable window (WS_THICKFRAME) with no menu; the read-only edit takes the top 180 of the
    // 201 units, and the OK button sits below it at y 185.
    return {
        IDD_INFO,
        TemplateFormat::Extended,
        WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_THICKFRAME | WS_MINIMIZEBOX | DS_SETFONT,
        WS_EX_CLIENTEDGE,
        0, 0, 298, 201,
        "Dialog",
        0,
        {8, "MS Sans Serif", 0, false, 1},
        {
            {WindowClass::Button, IDOK, "OK", 123, 185, 50, 14, Visible | WS_TABSTOP | BS_DEFPUSHBUTTON},
            {WindowClass::Edit, IDC_INFO_TEXT, "", 1, 0, 295, 180,
             Visible | WS_BORDER | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL |
                 ES_AUTOHSCROLL | ES_READONLY,
             WS_EX_CLIENTEDGE},
        },
    };
}

// A standard template, so none of its controls may have an extended style. Unlike the other two
// windows, its style has no WS_VISIBLE.
DialogTemplate AboutTemplate()
{
    // The first static has SS_ICON and imageId IDI_QUIZ, so the script names the icon's number in
    // place of its empty text.
    return {
        IDD_ABOUT_BOX,
        TemplateFormat::Standard,
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_SETFONT,
        0,
        0, 0, 217, 90,
        "About Wordloom",
        0,
        {8, "MS Sans Serif", 0, false, 1},
        {
            {WindowClass::Static, NoId, "", 5, 5, 20, 20, Visible | SS_ICON, 0, IDI_QUIZ},
            {WindowClass::Static, NoId, version::ProgramTitle, 40, 10, 119, 8,
             Visible | WS_GROUP | SS_LEFT | SS_NOPREFIX},
            {WindowClass::Static, NoId, "Copyright (C) 2026 the Wordloom project", 35, 30, 145, 8,
             Visible | WS_GROUP | SS_LEFT},
            {WindowClass::Button, IDOK, "OK", 178, 7, 32, 14, Visible | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON},
            {WindowClass::Static, NoId, "", 9, 50, 200, 10, Visible | WS_GROUP | SS_LEFT},
            {WindowClass::Static, NoId, "Word lists, fixes and questions are welcome by e-mail:", 10, 60, 205, 10,
             Visible | WS_GROUP | SS_LEFT},
            {WindowClass::Static, NoId, "wordloom@example.org", 10, 72, 195, 10, Visible | WS_GROUP | SS_LEFT},
        },
    };
}

// The three top-level items carry MF_POPUP, so the writer emits them as POPUP blocks with their
// nested items and drops their command 0. Only Close Database starts grayed.
platform::MenuTemplate QuizMenu()
{
    return {
        IDR_QUIZ_MENU,
        {
            {"&File",
             0,
             MF_POPUP,
             {
                 {"&Open Database", ID_FILE_OPEN_DATABASE, 0, {}},
                 {"&Close Database", ID_FILE_CLOSE_DATABASE, MF_GRAYED, {}},
                 {"&Exit", ID_FILE_EXIT, 0, {}},
             }},
            {"&Problem Set",
             0,
             MF_POPUP,
             {
                 {"&Word to Meaning", ID_SET_WORD_TO_MEANING, 0, {}},
                 {"&Meaning to Word", ID_SET_MEANING_TO_WORD, 0, {}},
             }},
            {"&Help",
             0,
             MF_POPUP,
             {
                 {"&How to use this?", ID_HELP_HOW_TO_USE, 0, {}},
                 {"&About Wordloom", ID_HELP_ABOUT, 0, {}},
             }},
        },
    };
}

// File and product version are both the four numbers of version::Numbers. The OS and file type are
// names that the script writer turns into numbers; a name outside its table makes it throw. The
// writer also derives the LANGUAGE line from 0x0409: 0x0409 & 0x3FF = 9 and 0x0409 >> 10 = 1.
platform::VersionResource Version()
{
    return {
        {version::Numbers[0], version::Numbers[1], version::Numbers[2], version::Numbers[3]},
        {version::Numbers[0], version::Numbers[1], version::Numbers[2], version::Numbers[3]},
        0x3F,
        0,
        "VOS__WINDOWS32",
        "VFT_APP",
        0x0409,
        0x04B0,
        "040904b0",
        {
            {"CompanyName", "The Wordloom project"},
            {"FileDescription", "WLOOM MFC Application"},
            {"FileVersion", version::NumbersText},
            {"InternalName", "WLOOM"},
            {"LegalCopyright", "Copyright (C) 2026 the Wordloom project"},
            {"OriginalFilename", "WLOOM.EXE"},
            {"ProductName", "WLOOM Application"},
            {"ProductVersion", version::NumbersText},
        },
    };
}

}  // namespace

// The set is built once, on the first call, in a function-local static, and each later call
// returns a reference to that same object.
const platform::ResourceSet& AppResources()
{
    // The dialogs go into the script in this order. The picture is 101 × 95 at scale 1, so its XPM
    // must be exactly that size.
    static const platform::ResourceSet resources{
        {AboutTemplate(), QuizTemplate(), InfoTemplate()},
        {QuizMenu()},
        {{IDS_ABOUT_ITEM, "&About WLOOM..."}},
        {{IDI_QUIZ, IconImages()}},
        {{IDB_QUIZ_PICTURE, Image(101, 95, quiz_picture_xpm)}},
        Version(),
    };
    return resources;
}
