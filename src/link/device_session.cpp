#include "device_session.h"

#include "com_port.h"

// The port may outlive the session (a test's, a driver's member declared first): it must not call
// back into a session that is gone.
DeviceSession::~DeviceSession() {
  if (!port) return;
  port->onReceived = nullptr;
  port->onLost = nullptr;
  port->onLog = nullptr;
}
