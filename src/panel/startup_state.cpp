/*
 * Holds the one shared StartupState, which starts unfinished.
 */
#include "startup_state.h"

StartupState startupState;
