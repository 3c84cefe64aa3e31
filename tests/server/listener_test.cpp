// The server's listener: no more connections at once than its limit (HTTP and WebSocket alike),
// and quiet HTTP connections closed while quiet WebSockets stay.

#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QWebSocket>
#include <memory>

#include "device_server.h"
#include "run_until.h"

namespace {

constexpr int ListenerWaitMs = 5000;

std::unique_ptr<DeviceServer> Started(ServerOptions options) {
  auto server = std::make_unique<DeviceServer>(std::move(options));
  QString error;
  EXPECT_TRUE(server->Start(&error)) << error.toStdString();
  return server;
}

// A connection that says nothing.
std::unique_ptr<QTcpSocket> Connected(quint16 port) {
  auto socket = std::make_unique<QTcpSocket>();
  socket->connectToHost(QHostAddress::LocalHost, port);
  EXPECT_TRUE(RunUntil([&] { return socket->state() == QAbstractSocket::ConnectedState; }, ListenerWaitMs));
  return socket;
}

// The status of a request, 0 when no HTTP answer came.
int Status(QNetworkAccessManager& network, QNetworkRequest request) {
  std::unique_ptr<QNetworkReply> reply(network.get(request));
  EXPECT_TRUE(RunUntil([&] { return reply->isFinished(); }, ListenerWaitMs));
  return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

QUrl Url(const char* scheme, quint16 port, const char* path) {
  return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(QLatin1String(scheme)).arg(port).arg(QLatin1String(path)));
}

TEST(ListenerTest, ConnectionsBeyondTheLimitAreClosedAtOnce) {
  ServerOptions options;
  options.maxConnections = 2;
  const auto server = Started(options);
  QWebSocket events;
  events.open(Url("ws", server->Port(), "/api/v1/events"));
  ASSERT_TRUE(RunUntil([&] { return server->EventClientCount() == 1; }, ListenerWaitMs));
  const auto quiet = Connected(server->Port());
  ASSERT_TRUE(RunUntil([&] { return server->OpenConnections() == 2; }, ListenerWaitMs));

  const auto turnedAway = Connected(server->Port());
  EXPECT_TRUE(RunUntil([&] { return turnedAway->state() == QAbstractSocket::UnconnectedState; }, ListenerWaitMs));
  EXPECT_EQ(server->OpenConnections(), 2);

  // A place given back is taken again; a closed WebSocket gives its place back too.
  quiet->disconnectFromHost();
  ASSERT_TRUE(RunUntil([&] { return server->OpenConnections() == 1; }, ListenerWaitMs));
  QNetworkAccessManager network;
  EXPECT_EQ(Status(network, QNetworkRequest(Url("http", server->Port(), "/api/v1/health"))), 200);
  events.close();
  EXPECT_TRUE(
      RunUntil([&] { return server->OpenConnections() <= 1 && server->EventClientCount() == 0; }, ListenerWaitMs));
}

TEST(ListenerTest, AQuietHttpConnectionIsClosedAndAQuietWebSocketStays) {
  ServerOptions options;
  options.idleMs = 100;
  const auto server = Started(options);
  QWebSocket events;
  events.open(Url("ws", server->Port(), "/api/v1/events"));
  ASSERT_TRUE(RunUntil([&] { return server->EventClientCount() == 1; }, ListenerWaitMs));
  const auto quiet = Connected(server->Port());
  EXPECT_TRUE(RunUntil([&] { return quiet->state() == QAbstractSocket::UnconnectedState; }, ListenerWaitMs));
  EXPECT_EQ(events.state(), QAbstractSocket::ConnectedState);
  EXPECT_EQ(server->EventClientCount(), 1u);
}

}  // namespace
