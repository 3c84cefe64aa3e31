/*
 * Keeps the live-event WebSocket clients, each owning its socket. Broadcast writes a message
 * straight to a client that has nothing held and little unsent; otherwise it holds the message,
 * folding changes per device and parameter and keeping the newest other message per kind and
 * device. Each socket's bytesWritten runs Drain, which flushes what is held once the backlog is
 * back under the limit, and its disconnected signal runs Remove.
 */
#include "event_clients.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QWebSocket>
#include <algorithm>

EventClients::~EventClients() {
  // Cuts the sockets' signals before clients_ destroys them, so no callback can reach Remove or
  // Drain on an object being torn down.
  for (const auto& client : clients_) client->socket->disconnect(this);
}

void EventClients::Add(std::unique_ptr<QWebSocket> socket, const QJsonObject& snapshot) {
  QWebSocket* raw = socket.get();
  connect(raw, &QWebSocket::disconnected, this, [this, raw] { Remove(raw); });
  connect(raw, &QWebSocket::bytesWritten, this, [this, raw] { Drain(raw); });
  auto client = std::make_unique<Client>();
  client->socket = std::move(socket);
  Send(*client, snapshot);
  clients_.push_back(std::move(client));
}

void EventClients::Send(Client& client, const QJsonObject& message) {
  client.socket->sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
}

void EventClients::Broadcast(const QJsonObject& message) {
  const QString text = QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact));
  const QString device = message.value("device").toString();
  const QString type = message.value("type").toString();
  for (const auto& client : clients_) {
    // Once anything is held, later messages are held too, even after the backlog has dropped, so
    // none is sent ahead of what waits for Drain.
    if (client->folded.empty() && client->newest.empty() && client->socket->bytesToWrite() <= backlogBytes_) {
      client->socket->sendTextMessage(text);
      continue;
    }
    if (type != QLatin1String("changes")) {
      client->newest[{type, device}] = message;
      continue;
    }
    const QJsonObject& changes = message;
    // Example: rev 5 changing 0811, then rev 6 changing 0811 and 0812, leaves rev 6 with the newer
    // 0811 change and the 0812 change.
    auto& [rev, byParameter] = client->folded[device];
    rev = changes.value("rev").toInteger();
    for (const QJsonValue change : changes.value("changes").toArray())
      byParameter[change.toObject().value("id").toString()] = change.toObject();
  }
}

void EventClients::Drain(QWebSocket* socket) {
  Client* client = Find(socket);
  if (!client || (client->folded.empty() && client->newest.empty()) || socket->bytesToWrite() > backlogBytes_) return;
  // The held maps are moved out and emptied before sending, so the client counts as caught up and
  // the next Broadcast may send to it directly.
  auto folded = std::move(client->folded);
  client->folded.clear();
  auto newest = std::move(client->newest);
  client->newest.clear();
  // The other messages go first, in (kind, device) order, then one changes message per device.
  for (const auto& [kind, message] : newest) Send(*client, message);
  for (const auto& [device, entry] : folded) {
    QJsonArray changes;
    for (const auto& [id, change] : entry.second) changes.append(change);
    Send(*client, QJsonObject{{"type", "changes"}, {"device", device}, {"rev", entry.first}, {"changes", changes}});
  }
}

EventClients::Client* EventClients::Find(QWebSocket* socket) {
  const auto found = std::find_if(clients_.begin(), clients_.end(),
                                  [socket](const auto& client) { return client->socket.get() == socket; });
  return found == clients_.end() ? nullptr : found->get();
}

void EventClients::Remove(QWebSocket* socket) {
  const auto found = std::find_if(clients_.begin(), clients_.end(),
                                  [socket](const auto& client) { return client->socket.get() == socket; });
  // A socket already removed is ignored.
  if (found == clients_.end()) return;
  // The socket is inside its own signal: it is deleted once that has returned.
  (*found)->socket->disconnect(this);
  (*found)->socket.release()->deleteLater();
  clients_.erase(found);
}
