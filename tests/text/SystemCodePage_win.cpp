/*
 * Reports the ANSI code page that Windows currently uses, via GetACP.
 */
#include "tests/text/SystemCodePage.h"

#include <windows.h>

unsigned SystemCodePage()
{
    return GetACP();
}
