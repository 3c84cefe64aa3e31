#pragma once
// The clients of the live events: each gets every message, in order, unless it falls behind. A
// client whose socket still holds more than a little unsent is not given more: its changes are
// folded, per device and parameter, to the newest value, and sent as one message once its socket
// has drained; of the other messages (link, presets, lock) it is sent the newest of each kind per
// device. So a slow client's backlog is bounded by the number of parameters, and neither the link
// nor the other clients wait for it.

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QWebSocket;

class EventClients : public QObject {
  Q_OBJECT
 public:
  // backlogBytes: the unsent bytes above which a client's changes are folded rather than sent.
  explicit EventClients(QObject* parent = nullptr, qint64 backlogBytes = DefaultBacklogBytes)
      : QObject(parent), backlogBytes_(backlogBytes) {}
  ~EventClients() override;

  // Takes the client on; its first message is the snapshot.
  void Add(std::unique_ptr<QWebSocket> socket, const QJsonObject& snapshot);
  // A message for every client.
  void Broadcast(const QJsonObject& message);
  std::size_t Count() const { return clients_.size(); }

  static constexpr qint64 DefaultBacklogBytes = 64 * 1024;

 private:
  struct Client {
    std::unique_ptr<QWebSocket> socket;
    // Folded changes: device -> (its newest revision, parameter id -> newest change).
    std::map<QString, std::pair<qint64, std::map<QString, QJsonObject>>> folded;
    // The newest other message of each kind, per (kind, device).
    std::map<std::pair<QString, QString>, QJsonObject> newest;
  };
  void Send(Client& client, const QJsonObject& message);
  void Drain(QWebSocket* socket);
  void Remove(QWebSocket* socket);
  Client* Find(QWebSocket* socket);

  qint64 backlogBytes_;
  std::vector<std::unique_ptr<Client>> clients_;
};
