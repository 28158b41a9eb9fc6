// The program always has its application object. Tests that build the
// program's windows without the program's own application bring this plain
// one, so that the windows find the application as they do in the program.

#include "platform/framework/CWinApp.h"

CWinApp plainApp("Wordloom tests");
