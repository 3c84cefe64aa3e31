// The server's listener: no more connections at once than its limit (HTTP and WebSocket alike),
// quiet HTTP connections closed while quiet WebSockets stay, and HTTPS with the certificate given,
// which a plain HTTP client cannot talk to.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QTcpSocket>
#include <QWebSocket>
#include <memory>

#include "device_server.h"
#include "run_until.h"
#include "temp_folder.h"
#include "tls_files.h"

namespace {

// Every wait in this file gives up after this many milliseconds, so a listener that never acts
// fails its test instead of hanging it.
constexpr int ListenerWaitMs = 5000;
// The paths are joined to the DSP_TEST_TLS folder at compile time. The same certificate is served
// and is the only one the HTTPS client accepts, and the key file also stands in as a wrong
// certificate when the unusable files are tested.
const QString TestCertificate = QStringLiteral(DSP_TEST_TLS "/test-cert.pem");
const QString TestKey = QStringLiteral(DSP_TEST_TLS "/test-key.pem");

// A failed Start is recorded as a test failure carrying the server's own error text. The server is
// still returned, so the test goes on and its later checks fail too.
std::unique_ptr<DeviceServer> Started(ServerOptions options) {
  auto server = std::make_unique<DeviceServer>(std::move(options));
  QString error;
  EXPECT_TRUE(server->Start(&error)) << error.toStdString();
  return server;
}

// A connection that says nothing.
std::unique_ptr<QTcpSocket> Connected(quint16 port) {
  // The socket is held by a unique_ptr so the test can keep it open. It only connects and never
  // writes, so the server sees an open connection that stays quiet.
  auto socket = std::make_unique<QTcpSocket>();
  socket->connectToHost(QHostAddress::LocalHost, port);
  EXPECT_TRUE(RunUntil([&] { return socket->state() == QAbstractSocket::ConnectedState; }, ListenerWaitMs));
  return socket;
}

// The status of a request, 0 when no HTTP answer came.
int Status(QNetworkAccessManager& network, QNetworkRequest request) {
  // The reply is owned here and deleted on return. When no HTTP status came back, as with a closed
  // connection or a failed TLS handshake, the missing attribute converts to 0.
  std::unique_ptr<QNetworkReply> reply(network.get(request));
  EXPECT_TRUE(RunUntil([&] { return reply->isFinished(); }, ListenerWaitMs));
  return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

QUrl Url(const char* scheme, quint16 port, const char* path) {
  return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(QLatin1String(scheme)).arg(port).arg(QLatin1String(path)));
}

TEST(ListenerTest, ConnectionsBeyondTheLimitAreClosedAtOnce) {
  ServerOptions options;
  // The limit is two, so one WebSocket and one quiet socket fill it exactly.
  options.maxConnections = 2;
  const auto server = Started(options);
  QWebSocket events;
  events.open(Url("ws", server->Port(), "/api/v1/events"));
  // The WebSocket is counted before the quiet socket connects, so the two places are known to be
  // held by these two connections.
  ASSERT_TRUE(RunUntil([&] { return server->EventClientCount() == 1; }, ListenerWaitMs));
  const auto quiet = Connected(server->Port());
  ASSERT_TRUE(RunUntil([&] { return server->OpenConnections() == 2; }, ListenerWaitMs));

  // The TCP connect itself succeeds; the server then closes the socket at once, so the test waits
  // for UnconnectedState and checks the count stayed at two.
  const auto turnedAway = Connected(server->Port());
  EXPECT_TRUE(RunUntil([&] { return turnedAway->state() == QAbstractSocket::UnconnectedState; }, ListenerWaitMs));
  EXPECT_EQ(server->OpenConnections(), 2);

  // A place given back is taken again; a closed WebSocket gives its place back too.
  quiet->disconnectFromHost();
  // Once the quiet socket has gone, the count falls to one. That leaves a place for the health
  // request, and its 200 shows a freed place is taken again.
  ASSERT_TRUE(RunUntil([&] { return server->OpenConnections() == 1; }, ListenerWaitMs));
  QNetworkAccessManager network;
  EXPECT_EQ(Status(network, QNetworkRequest(Url("http", server->Port(), "/api/v1/health"))), 200);
  events.close();
  // The check is "at most one" because the health request's HTTP connection may or may not still
  // be open when the WebSocket's place is given back.
  EXPECT_TRUE(
      RunUntil([&] { return server->OpenConnections() <= 1 && server->EventClientCount() == 0; }, ListenerWaitMs));
}

TEST(ListenerTest, AQuietHttpConnectionIsClosedAndAQuietWebSocketStays) {
  ServerOptions options;
  // With a 100 ms idle limit the quiet HTTP socket is closed well within the wait. The WebSocket,
  // opened under the same limit and also sending nothing, must still be connected afterwards.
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

TEST(ListenerTest, WithACertificateItSpeaksHttpsOnly) {
  ServerOptions options;
  // LoadTlsFiles gives either a configuration or an error text; the assertion prints the error
  // when the configuration is missing.
  const TlsFiles tls = LoadTlsFiles(TestCertificate, TestKey);
  ASSERT_TRUE(tls.configuration) << tls.error.toStdString();
  options.tls = tls.configuration;
  const auto server = Started(options);

  // The client trusts the test certificate alone, and checks it names 127.0.0.1.
  QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
  trusting.setCaCertificates(QSslCertificate::fromPath(TestCertificate));
  QNetworkAccessManager network;
  QNetworkRequest secure(Url("https", server->Port(), "/api/v1/health"));
  secure.setSslConfiguration(trusting);
  EXPECT_EQ(Status(network, secure), 200);
  // The page's own origin is https://.
  secure.setRawHeader("Origin", Url("https", server->Port(), "").toString().toLatin1());
  // A request whose Origin is the server's own https origin is still answered with 200, so the
  // origin check accepts the page's own scheme.
  EXPECT_EQ(Status(network, secure), 200);
  // A plain HTTP request to the TLS port gets no HTTP answer at all, so Status reports 0.
  EXPECT_EQ(Status(network, QNetworkRequest(Url("http", server->Port(), "/api/v1/health"))), 0);

  QWebSocket events;
  events.setSslConfiguration(trusting);
  QJsonObject first;
  // Each message overwrites first. The wait stops as soon as any message has arrived, so the one
  // checked is the first, which must be the snapshot.
  QObject::connect(&events, &QWebSocket::textMessageReceived,
                   [&](const QString& text) { first = QJsonDocument::fromJson(text.toUtf8()).object(); });
  events.open(Url("wss", server->Port(), "/api/v1/events"));
  ASSERT_TRUE(RunUntil([&] { return !first.isEmpty(); }, ListenerWaitMs));
  EXPECT_EQ(first.value("type").toString(), "snapshot");
}

TEST(ListenerTest, UnusableTlsFilesAreNamed) {
  const TempFolder folder;
  // The path lies inside a new temporary folder, so no file exists there.
  const QString missing = QString::fromStdString((folder / "missing.pem").string());
  const struct {
    const char* what;
    QString certificate;
    QString key;
    QString named;
  } cases[] = {
      {"no certificate file", missing, TestKey, missing},
      {"no key file", TestCertificate, missing, missing},
      {"a key in place of the certificate", TestKey, TestKey, TestKey},
      {"a certificate in place of the key", TestCertificate, TestCertificate, TestCertificate},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TlsFiles tls = LoadTlsFiles(c.certificate, c.key);
    EXPECT_FALSE(tls.configuration);
    // Each error must name the path of the file at fault, whether that file is missing or holds
    // the wrong kind of content.
    EXPECT_TRUE(tls.error.contains(c.named)) << tls.error.toStdString();
  }
}

}  // namespace
