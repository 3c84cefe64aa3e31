#include "link_driver.h"

#include <utility>

#include "port_list.h"
#include "port_order.h"
#include "link_status_dialog.h"

LinkDriver::LinkDriver(SessionOptions options, QObject* parent)
    : QObject(parent), session_(options), timers_(session_, this) {
  setObjectName("LinkDriver");
  AttachLink(session_, port_);
  session_.host = this;
}

// The port's callbacks lead into the session, which goes first.
LinkDriver::~LinkDriver() {
  port_.onReceived = nullptr;
  port_.onLost = nullptr;
  port_.onLog = nullptr;
}

void LinkDriver::SetTimer(LinkTimer timer, bool on) { timers_.Set(timer, on); }

// The device is looked for first where it last answered (in this run or, as the window's main
// remembers it, the one before); ports given by name keep their order.
std::vector<std::string> LinkDriver::ListPorts() {
  return fixedPorts_.empty() ? AnsweredPortFirst(ListSerialPorts(), session_.link.LinkPort) : fixedPorts_;
}

std::string LinkDriver::RefusalReason(const std::string& port) { return port_.RefusalReason(port); }

void LinkDriver::SetLinkWindow(LinkWindow* window) {
  disconnect(windowGone_);
  window_ = window;
  if (auto* object = dynamic_cast<QObject*>(window))
    windowGone_ = connect(object, &QObject::destroyed, this, [this] { window_ = nullptr; });
}

void LinkDriver::UpdateStatusDialog(int percent, bool visible) {
  if (statusDialog_) statusDialog_->UpdateStatus(percent, visible);
}
