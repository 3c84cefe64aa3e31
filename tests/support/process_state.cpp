/*
 * Resets each process-wide state object to a value-initialized start, then clears whatever
 * window-only state this build has.
 */
#include "process_state.h"

#include "binding_state.h"
#include "control_table.h"
#include "graph_state.h"
#include "mode_folders.h"
#include "startup_state.h"

void ResetProcessState() {
  controlTable = {};
  bindingState = {};
  startupState = {};
  modeFolders = {};
  graphState = {};
  ResetWindowState();
}
