#pragma once
// The states of the link the send side and the transfer stepper read.

// Whether writes are sent: only while connected and idle.
enum class LinkState {
  NotReady,   // not connected, or a transfer or preset action is running
  Connected,  // connected and idle
};

// What the receiver saw last, as the transfer stepper reads it.
enum class TransferEvent {
  None,
  Acknowledged,
  DataFrame,
  Waiting,
  Repeated,
  CopyAckWaiting,  // an upload step sent twice waits for the copy's acknowledgement
};

enum class TransferDirection {
  Read,    // from the device
  Upload,  // to the device
};
