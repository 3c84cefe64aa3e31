// The serial port adapter against a real pseudo-terminal: the test holds the master side and plays
// the device.
#include "serial_port.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <vector>

#include "diagnostic_log.h"
#include "memory_port.h"
#include "send_state.h"
#include "senders.h"
#include "system_addresses.h"
#include "device_session.h"

namespace {

using LineBytes = std::vector<std::uint8_t>;

class PtyTest : public ::testing::Test {
 protected:
  // Opens a pseudo-terminal pair. The adapter opens the slave by its name, so the slave descriptor
  // is closed here and only the master is kept. The master is made non-blocking so that
  // ReadMaster's read never stalls.
  void SetUp() override {
    int slave = -1;
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    path = ttyname(slave);
    ::close(slave);
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
  }
  void TearDown() override {
    // Drops the session's pointer to a port that lived only in the test body.
    session.port = nullptr;
    // master is -1 when a test has already closed it itself, as the vanished-device test does.
    if (master >= 0) ::close(master);
  }

  // What the device side receives within the time limit, stopping once `want` bytes have come.
  LineBytes ReadMaster(std::size_t want, int limitMs = 2000) {
    LineBytes got;
    QElapsedTimer clock;
    clock.start();
    while (got.size() < want && clock.elapsed() < limitMs) {
      pollfd p{master, POLLIN, 0};
      // Polls in 20 ms slices so the loop rechecks the time limit; a timeout or a poll error
      // simply loops again.
      if (::poll(&p, 1, 20) <= 0) continue;
      std::uint8_t buffer[256];
      // One read may return more than `want` bytes if more has arrived.
      const ssize_t n = ::read(master, buffer, sizeof buffer);
      if (n > 0) got.insert(got.end(), buffer, buffer + n);
    }
    return got;
  }

  int master = -1;
  std::string path;
  DeviceSession session;
};

TEST_F(PtyTest, OpensByDevicePathAndSetsTheDeviceLine) {
  SerialPort port;
  ASSERT_TRUE(port.Open(path)) << port.Port().errorString().toStdString();
  EXPECT_TRUE(port.IsOpen());
  const QSerialPort& q = port.Port();
  // Open is expected to set 57600 baud, 8 data bits, no parity, one stop bit and no flow control.
  EXPECT_EQ(q.baudRate(), 57600);
  EXPECT_EQ(q.dataBits(), QSerialPort::Data8);
  EXPECT_EQ(q.parity(), QSerialPort::NoParity);
  EXPECT_EQ(q.stopBits(), QSerialPort::OneStop);
  EXPECT_EQ(q.flowControl(), QSerialPort::NoFlowControl);
  port.Close();
  EXPECT_FALSE(port.IsOpen());
  EXPECT_EQ(port.BytesAvailable(), 0u);
  // Once the port is closed, Write must refuse even a single byte.
  const std::uint8_t byte = 0;
  EXPECT_FALSE(port.Write(&byte, 1));
}

TEST_F(PtyTest, OpensThroughASymlink) {
  // The process id in the name keeps concurrent runs apart, and any leftover link at that name is
  // removed first.
  const std::string link = "/tmp/dsp-panel-port-link-" + std::to_string(::getpid());
  ::unlink(link.c_str());
  ASSERT_EQ(::symlink(path.c_str(), link.c_str()), 0);
  SerialPort port;
  const bool opened = port.Open(link);
  ::unlink(link.c_str());
  EXPECT_TRUE(opened) << port.Port().errorString().toStdString();
}

TEST_F(PtyTest, RefusesAMissingDevice) {
  SerialPort port;
  EXPECT_FALSE(port.Open("/dev/dsp-panel-no-such-port"));
  EXPECT_FALSE(port.IsOpen());
}

TEST_F(PtyTest, HelloGoesOutAndTheAcknowledgementComesBack) {
  // Captures the exact hello frame from a memory port, so the pseudo-terminal check compares
  // against the same bytes without spelling them out.
  MemoryPort memory;
  memory.Open("COM1");
  session.port = &memory;
  SendLinkControl(session, LinkHello);
  ASSERT_EQ(memory.writes.size(), 1u);
  const LineBytes hello = memory.writes[0];

  SerialPort port;
  ASSERT_TRUE(port.Open(path));
  std::vector<std::size_t> arrivals;
  port.onReceived = [&](std::size_t count) { arrivals.push_back(count); };
  // Clears the send state left by the first hello, so the second send starts from the same state.
  session.send = {};
  session.port = &port;
  SendLinkControl(session, LinkHello);
  EXPECT_EQ(ReadMaster(hello.size()), hello);

  const std::uint8_t ack[] = {0xFE, 0xBB};
  ASSERT_EQ(::write(master, ack, sizeof ack), 2);
  ASSERT_TRUE(QTest::qWaitFor([&] { return port.BytesAvailable() >= 2; }, 2000));
  ASSERT_FALSE(arrivals.empty());
  // Bytes may arrive in pieces; the callback only has to have reported at least one.
  EXPECT_GE(arrivals.back(), 1u);
  std::uint8_t got[8] = {};
  EXPECT_EQ(port.Read(got, sizeof got), 2u);
  EXPECT_EQ(got[0], 0xFE);
  EXPECT_EQ(got[1], 0xBB);
  // The first read drained the buffer.
  EXPECT_EQ(port.Read(got, sizeof got), 0u);
}

TEST_F(PtyTest, VanishedDeviceClosesThePortWithOneLogLineAndNoErrorStorm) {
  SerialPort port;
  AttachLink(session, port);  // its log lines go to the session's log
  ASSERT_TRUE(port.Open(path));
  int errors = 0;
  QObject::connect(&port.Port(), &QSerialPort::errorOccurred, [&](QSerialPort::SerialPortError e) {
    if (e != QSerialPort::NoError) ++errors;
  });
  const std::size_t linesBefore = session.log.lines.size();
  ::close(master);
  master = -1;

  ASSERT_TRUE(QTest::qWaitFor([&] { return !port.IsOpen(); }, 2000));
  // Waits a little longer so that repeated errors or log lines would show in the counts below.
  QTest::qWait(300);
  EXPECT_FALSE(port.IsOpen());
  EXPECT_EQ(session.log.lines.size(), linesBefore + 1);
  EXPECT_NE(session.log.lines.back().find(path), std::string::npos) << session.log.lines.back();
  // A few error signals are allowed; a loop of errors would count far more.
  EXPECT_LE(errors, 3);
  // A write after the loss is refused instead of reaching a dead descriptor.
  const std::uint8_t byte = 0x66;
  EXPECT_FALSE(port.Write(&byte, 1));
}

}  // namespace
