#pragma once
// dsp-panel --headless --serve [ADDRESS:]PORT --port P [--port P2 ...]: each port's device driven
// by a link driver of its own and served as device 1, 2, ... in the order given, with no display,
// until the program is asked to end. A device that cannot be reached is tried again every few
// seconds; a lost port is waited for as the window waits for it.

#include "command_line.h"
#include "headless_run.h"

HeadlessExit RunServe(const CommandLine& options);
