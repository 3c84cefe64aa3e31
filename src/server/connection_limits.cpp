#include "connection_limits.h"

#include <QTcpSocket>
#include <QTimer>

// Lives as the socket's child: its end (with the socket's) gives the connection's place back, and
// its timer closes the connection once it has been quiet for the limits' idle time. It goes with the
// socket, as its child, because a socket handed on to the WebSocket server has every connection
// from its signals cut.
class CountedConnection : public QObject {
 public:
  CountedConnection(ConnectionLimits& limits, QTcpSocket& socket)
      : QObject(&socket), limits_(&limits), socket_(&socket) {
    limits.open_[socket_] = this;
    idle_.setSingleShot(true);
    idle_.setInterval(limits.idleMs_);
    connect(&idle_, &QTimer::timeout, &socket, &QTcpSocket::disconnectFromHost);
    connect(&socket, &QTcpSocket::readyRead, this, &CountedConnection::Active);
    connect(&socket, &QTcpSocket::bytesWritten, this, &CountedConnection::Active);
    idle_.start();
  }
  ~CountedConnection() override {
    if (limits_) limits_->open_.erase(socket_);
  }
  void Hold() {
    held_ = true;
    idle_.stop();
  }
  void Resume() {
    held_ = false;
    idle_.start();
  }

 private:
  void Active() {
    if (!held_) idle_.start();
  }

  QPointer<ConnectionLimits> limits_;
  const QTcpSocket* socket_;  // a key only: the socket is being destroyed when this is
  QTimer idle_;
  bool held_ = false;
};

void ConnectionLimits::Take(QTcpSocket* socket) { new CountedConnection(*this, *socket); }

void ConnectionLimits::Hold(QTcpSocket* socket) {
  if (const auto counted = open_.find(socket); counted != open_.end()) counted->second->Hold();
}

void ConnectionLimits::Resume(QTcpSocket* socket) {
  if (const auto counted = open_.find(socket); counted != open_.end()) counted->second->Resume();
}

void CloseAtOnce(qintptr descriptor) {
  QTcpSocket refused;
  if (refused.setSocketDescriptor(descriptor)) refused.abort();
}
