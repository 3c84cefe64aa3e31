// The network port against a loopback QTcpServer that plays the converter: names, bytes both ways
// (including those written before the connection is up), and a dropped or refused connection.
#include "tcp_port.h"

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "line_port.h"

namespace {

// Upper bound for every wait on the loopback connection; each wait returns as soon as its
// condition holds.
constexpr int WaitMs = 5000;

TEST(TcpPortNameTest, TakesHostAndPortAndRefusesAnythingElse) {
  const struct {
    const char* name;
    const char* host;  // null: refused
    int port;
  } cases[] = {
      {"tcp://127.0.0.1:4001", "127.0.0.1", 4001},
      {"tcp://rack-7.local:23", "rack-7.local", 23},
      {"tcp://[::1]:65535", "::1", 65535},
      {"socket://127.0.0.1:4001", "127.0.0.1", 4001},
      {"socket://[::1]:2000", "::1", 2000},
      {"socket://127.0.0.1", nullptr, 0},
      {"socket://127.0.0.1:4001/x", nullptr, 0},
      {"tcp://127.0.0.1", nullptr, 0},
      {"tcp://127.0.0.1:0", nullptr, 0},
      {"tcp://127.0.0.1:65536", nullptr, 0},
      {"tcp://:4001", nullptr, 0},
      {"tcp://127.0.0.1:4001/x", nullptr, 0},
      {"tcp://user@127.0.0.1:4001", nullptr, 0},
      {"udp://127.0.0.1:4001", nullptr, 0},
      {"/dev/ttyUSB0", nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto address = ParseTcpPortName(c.name);
    ASSERT_EQ(address.has_value(), c.host != nullptr);
    if (!address) continue;
    EXPECT_EQ(address->host.toStdString(), c.host);
    EXPECT_EQ(address->port, c.port);
  }
}

class TcpPortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Listens on any free local port; the port name is then built from the port the server got.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    name = "tcp://127.0.0.1:" + std::to_string(server.serverPort());
    // Counts receive callbacks, so the tests see that arrivals were announced and not only
    // buffered.
    port.onReceived = [this](std::size_t) { ++received; };
  }

  QTcpSocket* Accept() {
    // Returns null if no connection arrives within WaitMs.
    if (!QTest::qWaitFor([&] { return server.hasPendingConnections(); }, WaitMs)) return nullptr;
    return server.nextPendingConnection();
  }

  QTcpServer server;
  std::string name;
  LinePort port;
  int received = 0;
};

TEST_F(TcpPortTest, BytesWrittenBeforeTheConnectionLeaveOnceItIsUp) {
  ASSERT_TRUE(port.Open(name));
  const std::uint8_t hello[] = {0xFC, 0xB1, 0x01, 0x11};
  // Open returns before the connection is made, so this write happens while connecting and must be
  // held until the link is up.
  ASSERT_TRUE(port.Write(hello, sizeof hello)) << "written while still connecting";
  QTcpSocket* device = Accept();
  ASSERT_NE(device, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return device->bytesAvailable() >= 4; }, WaitMs));
  EXPECT_EQ(device->readAll(), QByteArray("\xFC\xB1\x01\x11", 4));

  // The converter side answers, and the reply must reach the port's buffer and its callback.
  device->write("\xFE\xBB", 2);
  ASSERT_TRUE(QTest::qWaitFor([&] { return port.BytesAvailable() >= 2; }, WaitMs));
  EXPECT_GT(received, 0);
  std::uint8_t reply[4] = {};
  EXPECT_EQ(port.Read(reply, sizeof reply), 2u);
  EXPECT_EQ(reply[0], 0xFE);
  EXPECT_EQ(reply[1], 0xBB);
}

TEST_F(TcpPortTest, ADroppedConnectionClosesThePort) {
  ASSERT_TRUE(port.Open(name));
  QTcpSocket* device = Accept();
  ASSERT_NE(device, nullptr);
  // Waits until the port's own socket is connected, so the abort below drops a live connection
  // rather than a connect still under way.
  ASSERT_TRUE(QTest::qWaitFor([&] { return port.Tcp().Socket().state() == QAbstractSocket::ConnectedState; }, WaitMs));
  device->abort();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !port.IsOpen(); }, WaitMs));
  const std::uint8_t byte = 0x66;
  EXPECT_FALSE(port.Write(&byte, 1)) << "nothing is written into a closed connection";
}

TEST_F(TcpPortTest, ARefusedConnectionClosesThePortAndABadNameIsNotOpened) {
  // Keeps the server's port number and then closes the server, so a connect to it is refused.
  const quint16 unused = server.serverPort();
  server.close();  // nobody listens there now
  // Open still succeeds for a well-formed name; the refusal only shows later, when the port
  // closes.
  ASSERT_TRUE(port.Open("tcp://127.0.0.1:" + std::to_string(unused)));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !port.IsOpen(); }, WaitMs));

  // A name without a port is refused at once, before any connect is tried.
  EXPECT_FALSE(port.Open("tcp://127.0.0.1"));
  EXPECT_EQ(port.RefusalReason("tcp://127.0.0.1"), "not a network address of the form tcp://HOST:PORT");
  EXPECT_NE(port.RefusalReason("/dev/no-such-port"), port.RefusalReason("tcp://127.0.0.1"))
      << "a serial name is judged by its device file";
}

}  // namespace
