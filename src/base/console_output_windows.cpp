/*
 * Windows console helpers: switch output to UTF-8, and test whether stdout is a terminal.
 */
#include "console_output.h"

#include <io.h>
#include <windows.h>

#include <cstdio>

void UseUtf8Console() { SetConsoleOutputCP(CP_UTF8); }

bool StdoutIsTerminal() { return _isatty(_fileno(stdout)) != 0; }
