#pragma once
// The link driver: the object that drives one device. It owns the port (serial or network), the
// three link timers and the device session, and carries out what the session asks of its host.
// Whoever drives a device owns one: the window's program, a run without a window, a test.

#include <QObject>
#include <string>
#include <utility>
#include <vector>

#include "device_session.h"
#include "line_port.h"
#include "link_session.h"
#include "link_timers.h"

class LinkStatusDialog;

class LinkDriver : public QObject, public LinkHost {
  Q_OBJECT
 public:
  // Makes its port the session's, with the receiver attached, and itself the session's host.
  explicit LinkDriver(SessionOptions options = {}, QObject* parent = nullptr);
  ~LinkDriver() override;

  DeviceSession& Session() { return session_; }
  // The status dialog to update; null updates nothing.
  void SetStatusDialog(LinkStatusDialog* dialog) { statusDialog_ = dialog; }
  // The main window the session reports to; null detaches it. A window that is a QObject is
  // detached by itself when it is destroyed, so the link never calls a window that is gone.
  void SetLinkWindow(LinkWindow* window);
  // Ports given on the command line (or the simulator's); empty means the system's serial ports.
  void SetFixedPorts(std::vector<std::string> ports) { fixedPorts_ = std::move(ports); }

  LinePort& Port() { return port_; }

  void SetTimer(LinkTimer timer, bool on) override;
  std::vector<std::string> ListPorts() override;
  std::string RefusalReason(const std::string& port) override;
  void UpdateStatusDialog(int percent, bool visible) override;
  LinkWindow* Window() override { return window_; }
  void PostPrompt() override { timers_.PostPrompt(); }
  void WakeHold() override { timers_.WakeHold(); }

 private:
  LinePort port_;
  DeviceSession session_;
  LinkTimers timers_;
  LinkStatusDialog* statusDialog_ = nullptr;
  LinkWindow* window_ = nullptr;
  QMetaObject::Connection windowGone_;
  std::vector<std::string> fixedPorts_;
};
