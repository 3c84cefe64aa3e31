#include "link_driver.h"

#include <QCoreApplication>
#include <utility>

#include "com_port.h"
#include "port_list.h"
#include "port_order.h"
#include "link_status_dialog.h"

LinkDriver::LinkDriver(QWidget* parent) : QWidget(parent, Qt::Window), timers_(this) {
  setObjectName("LinkDriver");
  setWindowTitle(QCoreApplication::translate("Panel", "系统"));  // never shown: read by accessibility tools only
  comPort = &port_;
  AttachLink(port_);
  sessionState.host = this;
}

LinkDriver::~LinkDriver() {
  if (sessionState.host == this) sessionState.host = nullptr;
  if (comPort == &port_) comPort = nullptr;
}

void LinkDriver::SetTimer(LinkTimer timer, bool on) { timers_.Set(timer, on); }

// The device is looked for first where it last answered (in this run or, as the window's main
// remembers it, the one before); ports given by name keep their order.
std::vector<std::string> LinkDriver::ListPorts() {
  return fixedPorts_.empty() ? AnsweredPortFirst(ListSerialPorts(), sessionState.LinkPort) : fixedPorts_;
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

// The form only carries the port and the timers; it never appears.
void LinkDriver::setVisible(bool) { QWidget::setVisible(false); }
