/*
 * Forwards every ComPort call to whichever of its serial and TCP ports the last Open chose. It
 * relays both ports' callbacks outward, but received bytes and loss only from the active one.
 */
#include "line_port.h"

#include "port_refusal.h"

LinePort::LinePort() {
  for (ComPort* port : {static_cast<ComPort*>(&serial_), static_cast<ComPort*>(&tcp_)}) {
    // A port not in use may still report. Its bytes and its loss are ignored, so they are not
    // taken for the active line's.
    port->onReceived = [this, port](std::size_t count) {
      if (port == active_ && onReceived) onReceived(count);
    };
    port->onLost = [this, port] {
      if (port == active_ && onLost) onLost();
    };
    port->onLog = [this](const std::string& line) {
      if (onLog) onLog(line);
    };
  }
}

bool LinePort::Open(const std::string& name) {
  active_->Close();
  // The previous port is closed first, even when the same kind is picked again, so at most one of
  // the two stays open.
  active_ = IsTcpPortName(name) ? static_cast<ComPort*>(&tcp_) : &serial_;
  return active_->Open(name);
}

void LinePort::Close() { active_->Close(); }

bool LinePort::IsOpen() const { return active_->IsOpen(); }

bool LinePort::Write(const std::uint8_t* data, std::size_t size) { return active_->Write(data, size); }

std::size_t LinePort::BytesAvailable() const { return active_->BytesAvailable(); }

std::size_t LinePort::Read(std::uint8_t* out, std::size_t max) { return active_->Read(out, max); }

std::string LinePort::Trouble() const { return active_->Trouble(); }

std::string LinePort::RefusalReason(const std::string& name) const {
  return IsTcpPortName(name) ? TcpPortRefusal(name) : PortRefusalReason(name);
}
