#pragma once
// Every process-wide state of the program back to its start: the control table and binding state, the window's start-up
// state, the mode folders with their list, the graph's state and, where the window is built, the graph's controls and
// the window's printer and filter-file seams. Every test fixture starts from here.

void ResetProcessState();

// The part of ResetProcessState that only the window's build has (window_state.cpp); the plain
// build has no window state to reset (no_window_state.cpp).
void ResetWindowState();

// A fixture's first member: the process state is reset before the members declared after it are
// built (a window fills the graph's controls as it is made) and again once they are gone.
struct FreshProcessState {
  FreshProcessState() { ResetProcessState(); }
  ~FreshProcessState() { ResetProcessState(); }
  FreshProcessState(const FreshProcessState&) = delete;
  FreshProcessState& operator=(const FreshProcessState&) = delete;
};
