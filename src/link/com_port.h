#pragma once
// The serial port as the link sees it. Production wraps QSerialPort; tests use in-memory ports.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

class ComPort {
 public:
  virtual ~ComPort() = default;

  virtual bool Open(const std::string& name) = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  // Returns false when the bytes could not be written.
  virtual bool Write(const std::uint8_t* data, std::size_t size) = 0;
  virtual std::size_t BytesAvailable() const = 0;
  // Reads at most max bytes of what has arrived; never waits.
  virtual std::size_t Read(std::uint8_t* out, std::size_t max) = 0;
  // Why the port, opened, carried nothing since (a refused connection, an unknown host), in a few
  // words for the user; empty when the port knows of nothing wrong.
  virtual std::string Trouble() const { return {}; }

  // Raised on the user-interface thread when bytes have arrived, with the number waiting.
  std::function<void(std::size_t count)> onReceived;
  // Raised on the user-interface thread when the port has closed itself because its other end is
  // gone: the serial device vanished (an adapter pulled out) or the network connection ended.
  std::function<void()> onLost;
  // A line for the diagnostic log of the session the port serves: why it closed or failed.
  std::function<void(const std::string& line)> onLog;
};
