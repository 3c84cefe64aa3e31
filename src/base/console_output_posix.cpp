#include "console_output.h"

// Terminals here take the locale's encoding, UTF-8 on every system the program supports.
void UseUtf8Console() {}
