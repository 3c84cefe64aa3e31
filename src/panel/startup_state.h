#pragma once
// The start-up state of the main window, which the window owns.

struct StartupState {
  // Set when the main window's first showing has run its start-up to the end; the graph ignores
  // handle presses and the mode list keeps the keyboard focus where it is until then.
  bool finished = false;
};
