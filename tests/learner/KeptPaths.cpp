/*
 * Holds the fixed action lists that the learner replays: each entry has a sentence saying what the
 * path shows, its actions in one string, and a flag. The string is built from adjacent literals
 * that the compiler joins into one. Every action in it, the last one included, ends with a
 * newline. The actions use the words click, menu, key, alt, char, answer, activate, sysmenu,
 * closebox and edit, followed by a window name and a number where the action needs them. Other
 * files reach the table and its count only through the header's extern declarations.
 */
#include "tests/learner/KeptPaths.h"

#include <iterator>

// To read an entry, use the header's positions. The second entry chooses About (32777) and presses
// F1. It then clicks position 3 of the About box and presses Enter while the help box is still
// open, answers that box with ok, opens About again and ends it by its close box. In the last
// entry, each block edits the list with the next index, from 0 to 16. It clicks SAT100 (17),
// clicks a control whose position cycles from 8 to 12, presses GO!! (14), sends menu 32774 or
// 32775 in turn, and ends with Next >> (15).
const KeptPath kKeptPaths[] = {
    {"the main window ignores clicks, menus and keys while the no-selection box is open",
     "click main 17\nclick main 14\nclick main 18\nmenu 32772\nclick main 7\nkey escape\nalt q\n"
     "sysmenu main 16\nclosebox main\nanswer ok\nclick main 7\nclick main 14\n",
     false},
    {"F1 in the About box, and the About box ended while the help message is open",
     "menu 32777\nkey f1\nclick about 3\nkey enter\nanswer ok\nmenu 32777\nclosebox about\n", false},
    {"the database deleted, replaced by a folder and restored between questions",
     "click main 17\nedit delete\nclick main 15\nedit folder\nclick main 15\nedit restore\nclick main 15\n"
     "click main 9\nclick main 14\nedit shrink 3\nclick main 15\nedit grow 40\nclick main 15\n",
     true},
    {"an information window closed while the Open dialog is open, then the dialog cancelled",
     "menu 32776\nclick main 17\nmenu 32772\nmenu 32771\nclick info:1 0\nkey escape\nanswer cancel\n"
     "menu 32771\nedit garbage 7\nanswer drill.txt\nedit grow 12\nclick main 15\n",
     false},
    {"Enter on an option ends the program, and the next program starts closed",
     "click main 18\nclick main 8\nkey enter\nkey tab\nkey space\nmenu 32772\nclick main 15\n", true},
    {"the direction switched by its button, its menu item and Alt+W around a question",
     "click main 3\nclick main 17\nmenu 32774\nclick main 6\nclick main 14\nalt w\nkey down\nclick main 15\n"
     "menu 32775\nkey up\nclick main 10\nclick main 14\n",
     true},
    // Each of these once showed the two window systems differ.
    {"F1 says that the help file is missing, also with the About box open (Win32 waited for a help viewer "
     "forever under Wine)",
     "key f1\nanswer ok\nmenu 32777\nkey f1\nanswer ok\nclick about 3\n", true},
    {"F1 in the About box: the help box belongs to the About box, so the main window stays disabled (the box "
     "belonged to the main window, which Wine enabled as the box ended)",
     "sysmenu main 16\nkey f1\nclick main 17\nanswer ok\nclick main 17\nclick main 15\n", true},
    {"arrows pass over group boxes and stay in their group (Wine stopped on a group box, and went from Quit "
     "to GRE1265)",
     "key left\nkey left\nclick main 17\nactivate main\nkey up\nkey up\nkey down\nkey down\n", true},
    {"Enter on a push button focused by a click presses it (Wine ended the program)",
     "click main 17\nactivate main\nkey enter\nclick main 15\nkey enter\n", true},
    {"a click on a control that takes no focus makes its window active (the model kept the information window "
     "active, and Escape closed it instead of ending the program)",
     "click main 17\nclick main 5\nkey escape\n", true},
    {"a control disabled while it holds the focus passes it on to the next tab stop (Win32 left none, and the "
     "keyboard dead in the window; the model kept it on the disabled control)",
     "click main 17\nclick main 15\nmenu 32772\nkey space\nkey tab\n", true},
    {"minimizing the main window hides the information windows and restoring shows them again (the model "
     "left them shown)",
     "click main 17\nclick main 18\nactivate main\nsysmenu main 61472\nsysmenu main 61728\nclick info:1 0\n", true},
    {"closing the active window activates the one active before it (the model took the newest), or the "
     "message box that is open (the model took its disabled owner)",
     "click main 17\nclick main 18\nmenu 32777\nactivate info:1\nactivate info:0\nclick info:0 0\nkey tab\n"
     "click about 3\nclick main 14\nclick info:0 0\nanswer ok\n",
     true},
    {"a message box ending leaves the activation in the window the learner went to (the model gave it back "
     "to the owner)",
     "click main 17\nclick main 14\nclick info:0 1\nanswer ok\nkey tab\n", true},
    // Found by the learner on Win32.
    {"browsing into a folder in the Open dialog and cancelling leaves the current folder alone, so SAT100 "
     "still opens (on Win32 the dialog left the process in lists, and SAT100.TXT was not found)",
     "menu 32771\nanswer @/lists\nanswer cancel\nclick main 17\n", false},
    {"Enter in the answer box, a multi-line edit that does not take Enter, ends the program (under Wine it did "
     "nothing)",
     "click main 12\nkey enter\nclick main 17\nclick main 12\nkey enter\n", true},
    {"a folder shown by the Open dialog cannot be removed on Windows, and the learner goes on (its edit threw "
     "through the system's message dispatch)",
     "edit folder\nmenu 32771\nanswer @/drill.txt\nchar q\nedit garbage 107299\nkey escape\nclick main 0\n", false},
    // Every kind of list the learner's editors write (EncodedLists.cpp), read by the program's rules.
    {"each list kind (French in Windows-1252, UTF-8 with and without a mark, UTF-16 both ways; Russian, "
     "Japanese and Hebrew) opened, asked, judged and asked again in both directions",
     "click main 17\n"
     "edit encoded 0\nclick main 17\nclick main 8\nclick main 14\nmenu 32774\nclick main 15\n"
     "edit encoded 1\nclick main 17\nclick main 9\nclick main 14\nmenu 32775\nclick main 15\n"
     "edit encoded 2\nclick main 17\nclick main 10\nclick main 14\nmenu 32774\nclick main 15\n"
     "edit encoded 3\nclick main 17\nclick main 11\nclick main 14\nmenu 32775\nclick main 15\n"
     "edit encoded 4\nclick main 17\nclick main 12\nclick main 14\nmenu 32774\nclick main 15\n"
     "edit encoded 5\nclick main 17\nclick main 8\nclick main 14\nmenu 32775\nclick main 15\n"
     "edit encoded 6\nclick main 17\nclick main 9\nclick main 14\nmenu 32774\nclick main 15\n"
     "edit encoded 7\nclick main 17\nclick main 10\nclick main 14\nmenu 32775\nclick main 15\n"
     "edit encoded 8\nclick main 17\nclick main 11\nclick main 14\nmenu 32774\nclick main 15\n"
     "edit encoded 9\nclick main 17\nclick main 12\nclick main 14\nmenu 32775\nclick main 15\n"
     "edit encoded 10\nclick main 17\nclick main 8\nclick main 14\nmenu 32774\nclick main 15\n"
     "edit encoded 11\nclick main 17\nclick main 9\nclick main 14\nmenu 32775\nclick main 15\n"
     "edit encoded 12\nclick main 17\nclick main 10\nclick main 14\nmenu 32774\nclick main 15\n"
     "edit encoded 13\nclick main 17\nclick main 11\nclick main 14\nmenu 32775\nclick main 15\n"
     "edit encoded 14\nclick main 17\nclick main 12\nclick main 14\nmenu 32774\nclick main 15\n"
     "edit encoded 15\nclick main 17\nclick main 8\nclick main 14\nmenu 32775\nclick main 15\n"
     "edit encoded 16\nclick main 17\nclick main 9\nclick main 14\nmenu 32774\nclick main 15\n",
     true},
};

// std::size works here because this definition sees the array's bound, which the header's extern
// declaration lacks. With the nineteen entries above it is 19, and it follows any entry added or
// removed.
const std::size_t kKeptPathCount = std::size(kKeptPaths);
