#pragma once

// The code page that legacy texts are read in on this system: Windows-1252
// on Linux, the ANSI code page on Windows.
unsigned SystemCodePage();
