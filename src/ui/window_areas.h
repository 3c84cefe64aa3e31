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

class DeviceSession;
class EditHistory;
class PanelWindow;
class QTimer;
struct WindowState;
struct WindowViews;

struct WindowAreas {
  // state: the window's state the areas work on; views: the controls as built (filled in after the
  // areas exist); window: what the binding asks of the window; graphTimer: the graph's follow-up draw;
  // device: the session of the device the window shows.
  WindowAreas(WindowState& state, const WindowViews& views, EditHistory& history, PanelWindow& window,
              QTimer& graphTimer, DeviceSession& device)
      : session(device),
        system(views, state.panel, device),
        bands(state.panel, window, system, device),
        graph(state, bands, graphTimer, device),
        pages(state, views, graph, history, device),
        library(state, views, history, system, graph, device) {}

  // Each control's handler, from the area it belongs to.
  ControlHandlers Handlers();

  DeviceSession& session;
  SystemHandlers system;
  BandHandlers bands;
  GraphHandlers graph;
  PageHandlers pages;
  ModeLibraryPanel library;
};
