#pragma once
// The window's areas, each holding the handlers of its controls, wired to one another: what a window
// (or a test that builds one part of it) needs to give its controls their handlers.

#include "band_handlers.h"
#include "control_handlers.h"
#include "graph_handlers.h"
#include "mode_library_panel.h"
#include "page_handlers.h"
#include "system_handlers.h"
#include "window_state.h"

class EditHistory;
class PanelWindow;
class QTimer;
struct WindowState;
struct WindowViews;

struct WindowAreas {
  // state: the window's state the areas work on; views: the controls as built (filled in after the
  // areas exist); window: what the binding asks of the window; graphTimer: the graph's follow-up draw.
  WindowAreas(WindowState& state, const WindowViews& views, EditHistory& history, PanelWindow& window,
              QTimer& graphTimer)
      : system(views, state.panel),
        bands(state.panel, window, system),
        graph(state, bands, graphTimer),
        pages(state, views, graph, history),
        library(state, views, history, system, graph) {}

  // Each control's handler, from the area it belongs to.
  ControlHandlers Handlers();

  SystemHandlers system;
  BandHandlers bands;
  GraphHandlers graph;
  PageHandlers pages;
  ModeLibraryPanel library;
};
