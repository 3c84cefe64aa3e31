#pragma once
// The server's connections, bounded: no more than a number of them at once (HTTP and WebSocket
// alike: a connection opened beyond it is closed at once), and an HTTP connection that carries
// nothing for a while is closed, so that clients which keep connections open without using them
// cannot take every place. A WebSocket is not closed for quiet (events may be rare), and neither is
// a connection whose answer waits for the device.

#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <unordered_map>

class CountedConnection;
class QTcpSocket;

// Closes a connection just accepted, before anything is read from it.
void CloseAtOnce(qintptr descriptor);

class ConnectionLimits : public QObject {
  Q_OBJECT
 public:
  // Enough for a venue's phones and desks, each page with its events and a browser's few
  // connections, and for 50 event clients besides; far below what the process can hold open.
  static constexpr int DefaultMaxConnections = 128;
  // Longer than a browser's pause between requests on a page in use; a quiet keep-alive connection
  // then gives its place back.
  static constexpr int DefaultIdleMs = 30000;

  ConnectionLimits(int maxConnections, int idleMs, QObject* parent = nullptr)
      : QObject(parent), maxConnections_(maxConnections), idleMs_(idleMs) {}

  // Whether another connection may be taken now.
  bool Admits() const { return static_cast<int>(open_.size()) < maxConnections_; }
  int Open() const { return static_cast<int>(open_.size()); }
  // Counts the connection until its socket is destroyed, and closes it once idle.
  void Take(QTcpSocket* socket);
  // The connection is no longer closed for quiet (a WebSocket, an answer that waits for the device)
  // until Resume.
  void Hold(QTcpSocket* socket);
  void Resume(QTcpSocket* socket);

 private:
  friend class CountedConnection;
  int maxConnections_;
  int idleMs_;
  std::unordered_map<const QTcpSocket*, CountedConnection*> open_;
};

// A listener that turns away the connections beyond the limits' number and hands the others to
// them: Base is QTcpServer, or QSslServer for HTTPS (whose connections count once their handshake is
// done; its own time-out bounds the handshakes).
template <typename Base>
class LimitedListener : public Base {
 public:
  explicit LimitedListener(ConnectionLimits& limits) : limits_(&limits) {}

  QTcpSocket* nextPendingConnection() override {
    QTcpSocket* socket = Base::nextPendingConnection();
    if (socket && limits_) limits_->Take(socket);
    return socket;
  }

 protected:
  void incomingConnection(qintptr descriptor) override {
    if (limits_ && !limits_->Admits()) {
      CloseAtOnce(descriptor);
      return;
    }
    Base::incomingConnection(descriptor);
  }

 private:
  QPointer<ConnectionLimits> limits_;
};
