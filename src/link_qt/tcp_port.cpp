/*
 * Implements the TCP-backed ComPort: a port name is recognised by its scheme and parsed strictly
 * as a URL, and the socket's signals drive reception, the sending of queued writes and failure
 * handling. Open only starts an asynchronous connect. Write appends to waiting_ until the
 * connected signal fires, and that handler then sends the whole queue at once. An error records a
 * user-facing text in trouble_, logs, closes the socket and calls onLost, so Trouble reports
 * either that failure or a connect still in progress. Open resets name_ and trouble_, and Close
 * empties waiting_.
 */
#include "tcp_port.h"

#include <QUrl>

#include "device_bytes.h"
#include "ui_text.h"

bool IsTcpPortName(const std::string& name) {
  return name.starts_with(TcpPortScheme) || name.starts_with(SocketPortScheme);
}

std::optional<TcpAddress> ParseTcpPortName(const std::string& name) {
  if (!IsTcpPortName(name)) return std::nullopt;
  // StrictMode makes QUrl reject malformed input instead of repairing it, so only a well-formed
  // name reaches the field checks below.
  const QUrl url(QString::fromStdString(name), QUrl::StrictMode);
  // QUrl::port() gives -1 when the name has no port, so the check port <= 0 catches a missing port
  // as well as port 0.
  const int port = url.port();
  if (!url.isValid() || url.host().isEmpty() || port <= 0 || !url.path().isEmpty() || url.hasQuery() ||
      url.hasFragment() || !url.userInfo().isEmpty())
    return std::nullopt;
  return TcpAddress{url.host(), static_cast<quint16>(port)};
}

std::string TcpPortRefusal(const std::string& name) {
  // A name that parses but was still refused can only have failed while the connection was being
  // started.
  if (!ParseTcpPortName(name)) return UiText("Panel", "not a network address of the form tcp://HOST:PORT");
  return UiText("Panel", "the connection could not be started");
}

std::string SocketTroubleText(QAbstractSocket::SocketError error, const QString& errorString) {
  switch (error) {
    case QAbstractSocket::ConnectionRefusedError: return UiText("Panel", "connection refused");
    case QAbstractSocket::HostNotFoundError: return UiText("Panel", "no such host");
    case QAbstractSocket::RemoteHostClosedError: return UiText("Panel", "the other end closed the connection");
    case QAbstractSocket::SocketAccessError: return UiText("Panel", "permission denied");
    case QAbstractSocket::NetworkError: return UiText("Panel", "network unreachable");
    // Errors without their own wording fall back to Qt's description, which is shown as Qt gives
    // it.
    default: return errorString.toStdString();
  }
}

TcpPort::TcpPort(QObject* parent) : QObject(parent) {
  connect(&socket_, &QTcpSocket::readyRead, this, [this] {
    // The handler receives the count of waiting bytes and is expected to fetch them through Read.
    if (onReceived) onReceived(BytesAvailable());
  });
  connect(&socket_, &QTcpSocket::connected, this, [this] {
    // Frames are a few bytes each; they must leave at once, not wait to fill a segment.
    socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // Bytes that Write queued during host lookup and connecting leave here, in the order they were
    // written.
    socket_.write(waiting_);
    waiting_.clear();
    socket_.flush();
  });
  connect(&socket_, &QTcpSocket::errorOccurred, this, &TcpPort::OnError);
}

// Closing in the destructor aborts the connection before socket_ is destroyed.
TcpPort::~TcpPort() { Close(); }

bool TcpPort::Open(const std::string& name) {
  // Close runs first, so reopening drops any earlier connection and its queued bytes.
  Close();
  name_ = name;
  trouble_.clear();
  const std::optional<TcpAddress> address = ParseTcpPortName(name);
  if (!address) return false;
  socket_.connectToHost(address->host, address->port);
  // After connectToHost the socket counts as open even while it is still looking up or connecting,
  // so true only means the connect request was accepted; the outcome arrives later through
  // connected or errorOccurred.
  return socket_.isOpen();
}

void TcpPort::Close() {
  waiting_.clear();
  // On a port that is already closed, Close only empties the queue, so calling it twice does no
  // further work.
  if (!socket_.isOpen()) return;
  // What is written last (the goodbye) leaves before the connection ends, as far as it can without
  // waiting.
  socket_.flush();
  // abort ends the connection at once and discards whatever flush could not hand over.
  socket_.abort();
}

bool TcpPort::IsOpen() const { return socket_.isOpen(); }

bool TcpPort::Write(const std::uint8_t* data, std::size_t size) {
  if (!socket_.isOpen()) return false;
  const auto length = static_cast<qint64>(size);
  // During HostLookupState or ConnectingState the bytes are queued and reported as written; the
  // connected handler sends them later.
  if (socket_.state() != QAbstractSocket::ConnectedState) {
    waiting_.append(reinterpret_cast<const char*>(data), length);
    return true;
  }
  if (!WriteAllBytes(socket_, data, size)) return false;
  socket_.flush();
  return true;
}

std::size_t TcpPort::BytesAvailable() const { return BytesWaiting(socket_); }

std::size_t TcpPort::Read(std::uint8_t* out, std::size_t max) { return ReadBytes(socket_, out, max); }

std::string TcpPort::Trouble() const {
  // A recorded failure takes precedence over the socket's current state, and only Open clears it.
  if (!trouble_.empty()) return trouble_;
  switch (socket_.state()) {
    case QAbstractSocket::HostLookupState: return UiText("Panel", "the host name is still being looked up");
    case QAbstractSocket::ConnectingState: return UiText("Panel", "the connection is still being made");
    // A connected socket, or a closed one with no recorded failure, reports no trouble.
    default: return {};
  }
}

void TcpPort::OnError(QAbstractSocket::SocketError error) {
  // A refused, failed or dropped connection: the port closes and the session notices the silence.
  if (!socket_.isOpen()) return;
  // The trouble is recorded before Close, and Close leaves trouble_ alone, so Trouble still
  // explains the loss afterwards.
  trouble_ = SocketTroubleText(error, socket_.errorString());
  if (onLog) onLog("Network port " + name_ + " closed: " + socket_.errorString().toStdString());
  Close();
  // onLost runs last, so its handler already sees a closed port.
  if (onLost) onLost();
}
