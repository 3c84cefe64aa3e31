#include "console_output.h"

#include <unistd.h>

// Terminals here take the locale's encoding, UTF-8 on every system the program supports.
void UseUtf8Console() {}

bool StdoutIsTerminal() { return isatty(STDOUT_FILENO) == 1; }
