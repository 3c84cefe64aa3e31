#pragma once
// What the window keeps besides its controls: the control table and binding state its binding works
// on, the graph's state and view, its start-up state and its mode folders. The window owns one and
// hands each area the parts it works on; a test that builds one part of the window owns its own.

#include "binding_state.h"
#include "graph_drawing.h"
#include "graph_state.h"
#include "mode_folders.h"
#include "startup_state.h"

struct WindowState {
  PanelState panel;
  GraphState graph;
  GraphView graphView;
  StartupState startup;
  ModeFolders modeFolders;
};
