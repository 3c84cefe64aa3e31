#pragma once
// Every process-wide state of the program back to its start: the parameter image, the send,
// receive and session state of the link with its port, log, texts and dialogs. The window's state is
// the window's own: a test that builds a window starts from a fresh one. Every test fixture starts
// from here.

void ResetProcessState();

// A fixture's first member: the process state is reset before the members declared after it are
// built and again once they are gone.
struct FreshProcessState {
  FreshProcessState() { ResetProcessState(); }
  ~FreshProcessState() { ResetProcessState(); }
  FreshProcessState(const FreshProcessState&) = delete;
  FreshProcessState& operator=(const FreshProcessState&) = delete;
};
