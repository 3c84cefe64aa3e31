#pragma once
// What the link session does next, run by RunLinkAction: the end of a transfer, the preset actions
// that wait for the device's acknowledgement (kept in SendState::PendingAction), the transfers the
// scan and the window start, and the two ends of a connection.

enum class LinkAction {
  None,              // nothing pending
  TransferDone,      // the last step of a transfer is answered: the link is connected and idle
  Reload,            // a preset recall was acknowledged: read all channels again
  SaveAcknowledged,  // a preset save was acknowledged
  ConnectDownload,   // the device answered the scan's hello: download everything
  SendWaitingSave,   // the device is clear to send: the waiting preset save leaves
  Upload,            // upload channels 0 to 8 from the device table
  LinkLost,          // the device stopped acknowledging
  ConnectFailed,     // no port led to the device
};
