/*
 * Reports the fixed legacy code page 1252 on POSIX systems.
 */
#include "tests/text/SystemCodePage.h"

unsigned SystemCodePage()
{
    return 1252;
}
