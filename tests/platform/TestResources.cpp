/*
 * Builds the resources the platform tests load: the sample main dialog with its controls, a
 * modeless tool dialog holding one multiline edit, a modal box, the sample menu, one string and
 * one two-by-two icon. The set is a function-local static, so it is built on the first call only.
 */
#include "TestResources.h"

#include "tests/support/TestDialogs.h"

using namespace test_ids;
using platform::WindowClass;

const platform::ResourceSet& AppResources()
{
    // The four rows are passed on as the range iconRows to iconRows + 4.
    static const char* const iconRows[] = {"2 2 1 1", "a c #000000", "aa", "aa"};
    // Template order sets tab and group order. Close comes first, so the dialog's initial focus
    // lands on it. WS_GROUP starts a new group at the Colour label (Red, Green and Blue follow),
    // at Small, at the Name label and at R&D. The radio buttons have no WS_TABSTOP. Hidden has no
    // WS_VISIBLE. On the View menu, Two is grayed.
    static const platform::ResourceSet resources{
        {
            test_dialogs::MainDialog(IDD_SAMPLE, "Sample", IDR_SAMPLE_MENU, 100,
             {
                 {WindowClass::Button, IDCANCEL, "&Close", 140, 80, 50, 14, WS_VISIBLE | WS_TABSTOP},
                 {WindowClass::Static, IDC_COLOUR_LABEL, "Co&lour", 5, 5, 40, 8, WS_VISIBLE | WS_GROUP},
                 {WindowClass::Button, IDC_RED, "&Red", 5, 15, 40, 10, WS_VISIBLE | BS_AUTORADIOBUTTON},
                 {WindowClass::Button, IDC_GREEN, "&Green", 5, 25, 40, 10, WS_VISIBLE | BS_AUTORADIOBUTTON},
                 {WindowClass::Button, IDC_BLUE, "&Blue", 5, 35, 40, 10, WS_VISIBLE | BS_AUTORADIOBUTTON},
                 {WindowClass::Button, IDC_SMALL, "&Small", 60, 15, 40, 10,
                  WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON | BS_PUSHLIKE},
                 {WindowClass::Button, IDC_LARGE, "&Large", 60, 25, 40, 10,
                  WS_VISIBLE | BS_AUTORADIOBUTTON | BS_PUSHLIKE},
                 {WindowClass::Static, IDC_NAME_LABEL, "&Name", 5, 50, 30, 8, WS_VISIBLE | WS_GROUP},
                 {WindowClass::Edit, IDC_NAME, "", 40, 50, 60, 12, WS_VISIBLE | WS_TABSTOP | WS_BORDER},
                 {WindowClass::Button, IDC_APPLY, "&Apply", 140, 60, 50, 14, WS_VISIBLE | WS_TABSTOP},
                 {WindowClass::Button, IDC_HIDDEN, "&Hidden", 140, 40, 50, 14, WS_TABSTOP},
                 {WindowClass::Button, IDC_LITERAL, "R&D", 60, 40, 40, 10,
                  WS_VISIBLE | BS_AUTORADIOBUTTON | BS_NOPREFIX | WS_GROUP},
             }),
            test_dialogs::ToolDialog(IDD_TOOL, 0,
                                     {{WindowClass::Edit, IDC_NAME, "", 10, 5, 80, 20,
                                       WS_VISIBLE | WS_TABSTOP | ES_MULTILINE}}),
            test_dialogs::BoxDialog(IDD_BOX),
        },
        {
            {IDR_SAMPLE_MENU,
             {
                 {"&File", 0, MF_POPUP, {{"&Quit", ID_FILE_QUIT, 0, {}}, {"&Nobody", ID_NOBODY, 0, {}}}},
                 {"&View",
                  0,
                  MF_POPUP,
                  {{"&One", ID_VIEW_ONE, 0, {}},
                   {"&Two", ID_VIEW_TWO, MF_GRAYED, {}},
                   {"T&hree", ID_VIEW_THREE, 0, {}}}},
             }},
        },
        {{IDS_GREETING, "Hello"}},
        {{IDI_SAMPLE, {{2, 2, 2, {iconRows, iconRows + 4}}}}},
        {},
        {},
    };
    // Each call returns the same object.
    return resources;
}
