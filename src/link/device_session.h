#pragma once
// One device's session: everything the panel knows of one device and of the link to it. It owns the
// parameter image (with the preset names), the send state and its queues, the receive state, the
// changes held while the link is down, the phase and the transfer, the diagnostic log and the
// link's status texts. It is given its port, its host (the timers, the port list, the status dialog,
// the window) and its dialogs by whoever drives the device, and its options. Two sessions share
// nothing, so one process can drive several devices side by side.

#include "diagnostic_log.h"
#include "link_session.h"
#include "link_texts.h"
#include "param_image.h"
#include "param_observer.h"
#include "receiver.h"
#include "send_state.h"

class ComPort;
class Dialogs;
class LinkHost;

class DeviceSession {
 public:
  DeviceSession() = default;
  explicit DeviceSession(SessionOptions sessionOptions) : options(sessionOptions) {}
  DeviceSession(const DeviceSession&) = delete;
  DeviceSession& operator=(const DeviceSession&) = delete;

  SessionPhase Phase() const { return link.Phase; }
  // Which of the session's timers run, as its phase has them.
  bool ScanRuns() const { return ScanRunsIn(link.Phase); }
  bool StepperRuns() const { return StepperRunsIn(link.Phase); }
  bool SupervisionRuns() const { return SupervisionRunsIn(link.Phase); }

  // Given by whoever drives the device. AttachLink (link_session.h) sets the port and binds its
  // callbacks to this session, which must then outlive the port's callbacks.
  ComPort* port = nullptr;
  LinkHost* host = nullptr;
  Dialogs* dialogs = nullptr;  // null: no message boxes are shown
  SessionOptions options;
  // Told of every change to the view; null: nobody listens. changeOrigin is what the changes being
  // made now come from: the window's unless a writer says otherwise (ChangeOriginScope).
  ParamObserver* observer = nullptr;
  ChangeOrigin changeOrigin = ChangeOrigin::Window;

  ParamImage image;
  SendState send;
  ReceiveState receive;
  SessionState link;
  DiagnosticLog log;
  LinkTexts texts;
};

// Marks the changes made while it lives as coming from `origin`, then restores the one before.
class ChangeOriginScope {
 public:
  ChangeOriginScope(DeviceSession& session, ChangeOrigin origin) : session_(session), before_(session.changeOrigin) {
    session.changeOrigin = origin;
  }
  ~ChangeOriginScope() { session_.changeOrigin = before_; }
  ChangeOriginScope(const ChangeOriginScope&) = delete;
  ChangeOriginScope& operator=(const ChangeOriginScope&) = delete;

 private:
  DeviceSession& session_;
  ChangeOrigin before_;
};
