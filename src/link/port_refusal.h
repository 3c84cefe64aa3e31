#pragma once
// Why a serial port could not be opened, in one line the user can act on. Each system words its own
// reasons: port_refusal_posix.cpp from the port's device file, port_refusal_windows.cpp from the
// error Windows gives when it opens the port.

#include <string>

// The reason why the port failed to open.
std::string PortRefusalReason(const std::string& name);
