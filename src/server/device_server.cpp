/*
 * The HTTP and WebSocket front of the API. DeviceServer listens, over TLS when options give a
 * configuration, through a listener bounded by ConnectionLimits; each request's headers become
 * access facts for CheckAccess, the web page is served with the token check dropped, and every
 * other request becomes an ApiRequest for AnswerApi whose ApiAnswer is written back as JSON or as
 * a raw body. An answer that waits keeps its responder alive and holds the connection against the
 * idle close until it finishes. A WebSocket opening is only held during the HTTP pass; Welcome
 * then checks it and either closes it with the refusal or adds it to clients_ with a snapshot of
 * every device.
 */
#include "device_server.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslServer>
#include <QTcpSocket>
#include <QUrlQuery>
#include <QWebSocket>
#include <functional>
#include <memory>

#include "api_routes.h"
#include "modefile_routes.h"
#include "ui_text.h"

namespace {

constexpr char EventsPath[] = "/api/v1/events";

// Header names are compared without case; the first match wins and an absent header gives an empty
// value.
QByteArray Header(const QHttpServerRequest& request, const QByteArray& name) {
  for (const auto& [key, value] : request.headers())
    if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
  return {};
}

// Sets the write flag of the access facts; GET, HEAD and OPTIONS are not writes.
bool IsWrite(QHttpServerRequest::Method method) {
  return method == QHttpServerRequest::Method::Put || method == QHttpServerRequest::Method::Post ||
         method == QHttpServerRequest::Method::Patch || method == QHttpServerRequest::Method::Delete;
}

QByteArray MethodName(QHttpServerRequest::Method method) {
  switch (method) {
    case QHttpServerRequest::Method::Get: return "GET";
    case QHttpServerRequest::Method::Put: return "PUT";
    case QHttpServerRequest::Method::Delete: return "DELETE";
    case QHttpServerRequest::Method::Post: return "POST";
    case QHttpServerRequest::Method::Head: return "HEAD";
    case QHttpServerRequest::Method::Options: return "OPTIONS";
    case QHttpServerRequest::Method::Patch: return "PATCH";
    default: return "OTHER";
  }
}

void Respond(QHttpServerResponder&& responder, const ApiAnswer& answer) {
  const auto status = static_cast<QHttpServerResponder::StatusCode>(answer.status);
  // A set rawType chooses the raw body and body is ignored. With an attachment name "a.txt" the
  // disposition reads: attachment; filename="a.txt".
  if (!answer.rawType.isEmpty()) {
    if (answer.attachmentName.isEmpty()) {
      responder.write(answer.rawBody, answer.rawType, status);
      return;
    }
    const QByteArray disposition = "attachment; filename=\"" + answer.attachmentName + '"';
    responder.write(answer.rawBody, {{"Content-Type", answer.rawType}, {"Content-Disposition", disposition}}, status);
    return;
  }
  // An array body is written as an array; any other value goes through toObject, which gives {}
  // for a non-object, so a default null body is written as {}.
  const QJsonDocument document =
      answer.body.isArray() ? QJsonDocument(answer.body.toArray()) : QJsonDocument(answer.body.toObject());
  responder.write(document.toJson(QJsonDocument::Compact), "application/json", status);
}

// Answers now, or keeps the responder until the route finishes (then calls `answered`). The socket
// may be gone by then: the responder then writes nowhere.
void Answer(QHttpServerResponder&& responder, const ApiAnswer& answer, const std::function<void()>& answered = {}) {
  if (!answer.later) {
    Respond(std::move(responder), answer);
    return;
  }
  // The route's callback is a std::function, which must be copyable, so the move-only responder is
  // kept through a shared pointer, alive until the last copy of the callback goes.
  auto kept = std::make_shared<QHttpServerResponder>(std::move(responder));
  answer.later([kept, answered](const ApiAnswer& done) {
    // The responder is moved out on the first finish, which holds since a route calls finish once.
    Respond(std::move(*kept), done);
    if (answered) answered();
  });
}

bool IsWebSocketOpening(const QHttpServerRequest& request) {
  // Only the Upgrade header is looked at.
  return Header(request, "Upgrade").compare("websocket", Qt::CaseInsensitive) == 0;
}

QString HostForUrl(const QHostAddress& address) {
  // IPv6 literals get brackets so they can stand before a port: ::1 becomes "[::1]".
  return address.protocol() == QAbstractSocket::IPv6Protocol ? '[' + address.toString() + ']' : address.toString();
}

}  // namespace

bool ParseServeAddress(const QString& text, QHostAddress* address, quint16* port) {
  // The split is at the last colon so a bracketed IPv6 host survives: "[::1]:8080" gives host ::1
  // and port 8080. Text with no colon is all port: "8080" listens on loopback, as ":8080" does.
  const qsizetype colon = text.lastIndexOf(':');
  QString host = colon < 0 ? QString() : text.left(colon);
  bool number = false;
  const uint value = text.mid(colon + 1).toUInt(&number);
  if (!number || value > 65535) return false;  // 0: any free port, said when listening
  if (host.startsWith('[') && host.endsWith(']')) host = host.mid(1, host.size() - 2);
  QHostAddress parsed = QHostAddress::LocalHost;
  // An empty host keeps the loopback address.
  if (!host.isEmpty() && !parsed.setAddress(host)) return false;
  *address = parsed;
  *port = static_cast<quint16>(value);
  return true;
}

DeviceServer::DeviceServer(ServerOptions options, QObject* parent)
    : QAbstractHttpServer(parent), options_(std::move(options)), limits_(options_.maxConnections, options_.idleMs) {
  // The policy is filled here once; its port follows in Start, when the listener knows it.
  policy_.listenHost = HostForUrl(options_.address);
  policy_.token = options_.token;
  policy_.tls = options_.tls.has_value();
  connect(this, &QAbstractHttpServer::newWebSocketConnection, this, &DeviceServer::TakeWebSockets);
}

DeviceServer::~DeviceServer() = default;

ServedDevice& DeviceServer::AddDevice(DeviceSession& session, const QString& port) {
  // Device ids count from "1" in the order of adding, and every device shares the server's
  // catalogue.
  devices_.push_back(std::make_unique<ServedDevice>(QString::number(devices_.size() + 1), port, session, catalogue_));
  ServedDevice& device = *devices_.back();
  connect(&device, &ServedDevice::Published, &clients_, &EventClients::Broadcast);
  return device;
}

bool DeviceServer::Start(QString* error) {
  // Any address other than loopback needs a token before anything listens.
  if (!options_.address.isLoopback() && options_.token.isEmpty()) {
    *error = QString::fromStdString(
        FillText(UiText("Panel", "a listener on %1 needs a token"), {options_.address.toString().toStdString()}));
    return false;
  }
  std::unique_ptr<QTcpServer> listener;
  if (options_.tls) {
    auto secure = std::make_unique<LimitedListener<QSslServer>>(limits_);
    secure->setSslConfiguration(*options_.tls);
    listener = std::move(secure);
  } else {
    listener = std::make_unique<LimitedListener<QTcpServer>>(limits_);
  }
  // On failure the listener is deleted with its unique_ptr and the server has none bound.
  if (!listener->listen(options_.address, options_.port)) {
    *error =
        QString::fromStdString(FillText(UiText("Panel", "cannot listen on %1:%2"),
                                        {HostForUrl(options_.address).toStdString(), std::to_string(options_.port)}));
    return false;
  }
  // With port 0 the system picks one; serverPort gives the real port for the policy.
  policy_.port = listener->serverPort();
  bind(listener.release());  // the server takes it as its child
  return true;
}

bool DeviceServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
  // The WebSocket opening is handed on once this returns, and judged when it arrives (Welcome):
  // nothing may be written to its socket here. Its events may be rare: it is not closed for quiet.
  if (IsWebSocketOpening(request)) {
    limits_.Hold(socket);
    return true;
  }
  RequestFacts facts;
  facts.host = Header(request, "Host");
  facts.origin = Header(request, "Origin");
  facts.authorization = Header(request, "Authorization");
  // The larger of the received body and the declared Content-Length is judged, so a body announced
  // as large counts even when less of it has arrived; an absent header reads as 0.
  facts.bodyBytes = std::max<qint64>(request.body().size(), Header(request, "Content-Length").toLongLong());
  facts.write = IsWrite(request.method());
  facts.contentType = Header(request, "Content-Type");
  // The path stays percent-encoded; the API decodes each segment on its own.
  const QByteArray path = request.url().path(QUrl::FullyEncoded).toLatin1();
  facts.takesFile = TakesModeFile(MethodName(request.method()), path);
  // Page requests still pass CheckAccess, only with the token cleared.
  if (WebPage::Holds(path)) {
    AccessPolicy page = policy_;
    page.token.clear();  // the page holds no device data
    if (const std::optional<Refusal> refusal = CheckAccess(page, facts))
      Respond(makeResponder(request, socket), ErrorAnswer(refusal->status, refusal->reason));
    else
      webPage_.Answer(MethodName(request.method()), path, facts.host, makeResponder(request, socket));
    return true;
  }
  if (const std::optional<Refusal> refusal = CheckAccess(policy_, facts)) {
    Respond(makeResponder(request, socket), ErrorAnswer(refusal->status, refusal->reason));
    return true;
  }
  ApiRequest api{MethodName(request.method()),
                 path,
                 request.url().query(QUrl::FullyEncoded).toLatin1(),
                 Header(request, "If-Match"),
                 facts.contentType,
                 request.body(),
                 request.remoteAddress().toString()};
  const ApiAnswer answer = AnswerApi(api, devices_, catalogue_, attempts_);
  // A connection whose answer waits for the device is not idle.
  if (answer.later) limits_.Hold(socket);
  // Runs only for an answer that waited; the QPointer skips Resume when the socket was destroyed
  // meanwhile, and Resume on a socket the limits no longer count does nothing.
  Answer(makeResponder(request, socket), answer, [this, waiting = QPointer<QTcpSocket>(socket)] {
    if (waiting) limits_.Resume(waiting);
  });
  return true;
}

void DeviceServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
  // A WebSocket opening gets no 404 written here, since its socket is handed on.
  if (IsWebSocketOpening(request)) return;
  Respond(makeResponder(request, socket), ErrorAnswer(404, UiText("Panel", "no such resource")));
}

void DeviceServer::TakeWebSockets() {
  // Drains every pending socket, since one signal may stand for several.
  while (hasPendingWebSocketConnections())
    if (std::unique_ptr<QWebSocket> socket = nextPendingWebSocketConnection()) Welcome(std::move(socket));
}

void DeviceServer::Welcome(std::unique_ptr<QWebSocket> socket) {
  const QNetworkRequest& opening = socket->request();
  RequestFacts facts;
  facts.host = opening.rawHeader("Host");
  facts.origin = socket->origin().toLatin1();
  facts.authorization = opening.rawHeader("Authorization");
  // A token may also come as ?token= in the opening URL, since a browser's WebSocket cannot set
  // headers.
  facts.queryToken = QUrlQuery(opening.url()).queryItemValue(QStringLiteral("token")).toLatin1();
  std::optional<Refusal> refusal = CheckAccess(policy_, facts);
  // The path is checked only after access, so a client without access gets the access refusal
  // rather than 404.
  if (!refusal && opening.url().path() != QLatin1String(EventsPath))
    refusal = Refusal{404, QString::fromStdString(UiText("Panel", "no such resource"))};
  if (refusal) {
    // The upgrade has been answered already: the refusal is the close frame's reason.
    socket->close(QWebSocketProtocol::CloseCodePolicyViolated,
                  QString::number(refusal->status) + ' ' + refusal->reason);
    // Ownership goes to deleteLater so the socket is not destroyed in the middle of its close.
    socket.release()->deleteLater();
    return;
  }
  QJsonArray devices;
  for (const auto& device : devices_) devices.append(device->Snapshot());
  // The client's first message is the snapshot of all devices, in the order they were added.
  clients_.Add(std::move(socket), QJsonObject{{"type", "snapshot"}, {"devices", devices}});
}
