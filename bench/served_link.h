#pragma once
// What the server's benchmarks share: dsp-device-sim on a pseudo-terminal (paced at the device's
// 57600 baud), the link driver that drives it with a port that notes when each frame is written,
// the view a server without a window keeps, and the device server serving it on loopback; a
// client's request written byte for byte on one kept-alive connection.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpSocket>
#include <QWebSocket>  // the server's event clients are destroyed here
#include <cstdint>
#include <memory>
#include <vector>

#include "com_port.h"
#include "device_server.h"
#include "headless_view.h"
#include "link_driver.h"
#include "link_session.h"

// Passes everything through to the real port and notes the time and size of each write.
class StampingPort : public ComPort {
 public:
  StampingPort(ComPort& port, const QElapsedTimer& clock) : port_(port), clock_(clock) {}
  bool Open(const std::string& name) override { return port_.Open(name); }
  void Close() override { port_.Close(); }
  bool IsOpen() const override { return port_.IsOpen(); }
  bool Write(const std::uint8_t* data, std::size_t size) override {
    writes.push_back({clock_.nsecsElapsed(), size});
    return port_.Write(data, size);
  }
  std::size_t BytesAvailable() const override { return port_.BytesAvailable(); }
  std::size_t Read(std::uint8_t* out, std::size_t max) override { return port_.Read(out, max); }

  struct Stamp {
    qint64 ns;
    std::size_t bytes;
  };
  std::vector<Stamp> writes;

 private:
  ComPort& port_;
  const QElapsedTimer& clock_;
};

// Runs the event loop until the condition holds or the time is up.
template <typename Condition>
bool AwaitFor(Condition condition, int timeoutMs) {
  QElapsedTimer limit;
  limit.start();
  while (!condition() && limit.elapsed() < timeoutMs)
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
  return condition();
}

class ServedLink {
 public:
  ServedLink() : view_(driver_.Session()) {}
  ~ServedLink() {
    SayGoodbyeIfConnected(Session());
    driver_.SetLinkWindow(nullptr);
    Session().port = &driver_.Port();
    sim_.terminate();
    sim_.waitForFinished(3000);
  }

  // Starts the simulator, connects to it and serves it; false when any of it fails.
  bool Start() {
    clock.start();
    sim_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    sim_.start(QStringLiteral(DSP_DEVICE_SIM_PATH), {});
    if (!sim_.waitForStarted(5000)) return false;
    while (!sim_.canReadLine())
      if (!sim_.waitForReadyRead(5000)) return false;
    driver_.SetFixedPorts({QString::fromLocal8Bit(sim_.readLine()).trimmed().toStdString()});
    port = std::make_unique<StampingPort>(driver_.Port(), clock);
    Session().port = port.get();
    driver_.SetLinkWindow(&view_);
    LinkConnect(Session());
    if (!AwaitFor([this] { return Settled(); }, 30000)) return false;
    server = std::make_unique<DeviceServer>(ServerOptions{});
    server->AddDevice(Session(), QStringLiteral("sim")).SetPanelLock(&view_);
    QString error;
    return server->Start(&error);
  }

  DeviceSession& Session() { return driver_.Session(); }
  // Connected, nothing queued or awaiting its acknowledgement.
  bool Settled() {
    const SendState& send = Session().send;
    return Session().Phase() == SessionPhase::Connected && !Session().StepperRuns() && send.ClearToSend &&
           send.PlainQueue.count == 0 && send.BandQueue.count == 0 && !send.RepeatLast &&
           send.PendingAction == LinkAction::None;
  }

  QElapsedTimer clock;
  std::unique_ptr<StampingPort> port;
  std::unique_ptr<DeviceServer> server;

 private:
  QProcess sim_;
  LinkDriver driver_;
  HeadlessView view_;
};

// One kept-alive HTTP connection to the server, for requests written byte for byte.
class RawClient {
 public:
  explicit RawClient(quint16 port) : port_(port) {
    socket_.connectToHost(QHostAddress::LocalHost, port);
    socket_.waitForConnected(5000);
  }
  void Put(const QByteArray& path, const QByteArray& body) {
    socket_.write("PUT " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port_) +
                  "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) +
                  "\r\n\r\n" + body);
    socket_.flush();
  }
  // Reads what has come; true once a whole answer (headers and the body its length names) is in.
  bool Answered() {
    received_ += socket_.readAll();
    const qsizetype end = received_.indexOf("\r\n\r\n");
    if (end < 0) return false;
    const qsizetype at = received_.toLower().indexOf("content-length:");
    const qsizetype length =
        at < 0 ? 0 : received_.mid(at + 15, received_.indexOf("\r\n", at) - at - 15).trimmed().toLongLong();
    if (received_.size() < end + 4 + length) return false;
    status = received_.mid(9, 3).toInt();
    received_.remove(0, end + 4 + length);
    return true;
  }
  int status = 0;

 private:
  quint16 port_;
  QTcpSocket socket_;
  QByteArray received_;
};

inline double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<std::size_t>(p * static_cast<double>(values.size())))];
}
