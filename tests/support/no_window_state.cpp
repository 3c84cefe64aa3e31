/*
 * An empty window-state reset, for builds that have no window.
 */
#include "process_state.h"

void ResetWindowState() {}
