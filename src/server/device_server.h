#pragma once
// The device server: the JSON API over HTTP and the live events over a WebSocket
// (/api/v1/events), for one or more devices, each driven by a session its owner keeps. Every
// request passes the access rules first; a refused one changes nothing.

#include <QAbstractHttpServer>
#include <QHostAddress>
#include <QSslConfiguration>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "access_rules.h"
#include "connection_limits.h"
#include "event_clients.h"
#include "parameter_catalogue.h"
#include "password_attempts.h"
#include "served_device.h"

class QWebSocket;

struct ServerOptions {
  QHostAddress address = QHostAddress::LocalHost;
  quint16 port = 0;                      // 0: any free port (tests)
  QByteArray token;                      // empty: none asked for; a listener other machines reach must have one
  std::optional<QSslConfiguration> tls;  // HTTPS and wss with this certificate and key; none: plain HTTP
  int maxConnections = ConnectionLimits::DefaultMaxConnections;
  int idleMs = ConnectionLimits::DefaultIdleMs;
};

class DeviceServer : public QAbstractHttpServer {
  Q_OBJECT
 public:
  explicit DeviceServer(ServerOptions options, QObject* parent = nullptr);
  ~DeviceServer() override;

  // Serves the session as the next device ("1", "2", ...). The session must outlive the server.
  ServedDevice& AddDevice(DeviceSession& session, const QString& port);
  // Starts listening; false, with the reason, when the address cannot be had or a listener that
  // other machines reach has no token.
  bool Start(QString* error);
  quint16 Port() const { return policy_.port; }
  const std::vector<std::unique_ptr<ServedDevice>>& Devices() const { return devices_; }
  std::size_t EventClientCount() const { return clients_.Count(); }
  int OpenConnections() const { return limits_.Open(); }

 protected:
  bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
  void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

 private:
  void TakeWebSockets();
  void Welcome(std::unique_ptr<QWebSocket> socket);

  ServerOptions options_;
  ConnectionLimits limits_;
  AccessPolicy policy_;
  ParameterCatalogue catalogue_;
  std::vector<std::unique_ptr<ServedDevice>> devices_;
  EventClients clients_;
  PasswordAttempts attempts_;
};

// "[ADDRESS:]PORT" as --serve takes it (port 0: any free one); false when it is neither.
bool ParseServeAddress(const QString& text, QHostAddress* address, quint16* port);
