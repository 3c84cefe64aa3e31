#include "console_output.h"

#include <windows.h>

void UseUtf8Console() { SetConsoleOutputCP(CP_UTF8); }
