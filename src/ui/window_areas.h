#pragma once
// The window's areas, each holding the handlers of its controls, wired to one another: what a window
// (or a test that builds one part of it) needs to give its controls their handlers.

#include "band_handlers.h"
#include "control_handlers.h"
#include "graph_handlers.h"
#include "mode_library_panel.h"
#include "page_handlers.h"
#include "system_handlers.h"

class DeviceSession;
class EditHistory;
class PanelWindow;
class QTimer;
struct WindowViews;

struct WindowAreas {
  // views: the controls as built (filled in after the areas exist); window: what the binding asks of
  // the window; graphTimer: the graph's follow-up draw.
  WindowAreas(const WindowViews& views, EditHistory& history, PanelWindow& window, QTimer& graphTimer,
              DeviceSession& device)
      : session(device),
        system(views, device),
        bands(window, system, device),
        graph(bands, graphTimer, device),
        pages(views, graph, history, device),
        library(views, history, system, graph, device) {}

  // Each control's handler, from the area it belongs to.
  ControlHandlers Handlers();

  DeviceSession& session;
  SystemHandlers system;
  BandHandlers bands;
  GraphHandlers graph;
  PageHandlers pages;
  ModeLibraryPanel library;
};
