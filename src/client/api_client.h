#pragma once
// The device server's HTTP API as dsp-ctl calls it: requests under /api/v1 of the server's root,
// with the bearer token when there is one, each answered once with its status and body.

#include <QByteArray>
#include <QJsonValue>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

struct ApiReply {
  int status = 0;  // the HTTP status; 0 when no answer came
  QByteArray body;
  QString failure;  // with status 0: why no answer came, for people

  QJsonValue Json() const;
  // The server's reason for a refusal ({"error": ...}), or failing that the status's own words.
  QString Reason() const;
};

class ApiClient : public QObject {
  Q_OBJECT
 public:
  using Done = std::function<void(const ApiReply&)>;

  ApiClient(QUrl server, QByteArray token, QObject* parent = nullptr);

  // path: below /api/v1, its segments already percent-encoded, perhaps with a query. body: JSON (or, with a type, the
  // bytes of that type). waitMs bounds the wait for a request the device has to finish first.
  void Send(const QByteArray& method, const QString& path, const QByteArray& body, Done done,
            const QByteArray& type = "application/json", int waitMs = PlainWaitMs);
  void Get(const QString& path, Done done) { Send("GET", path, {}, std::move(done)); }

  // The live events' WebSocket request, with the token.
  QNetworkRequest EventsRequest() const;
  // The server's root, for messages.
  const QUrl& Server() const { return server_; }

  static constexpr int PlainWaitMs = 10000;
  // A recall or a restore is answered once the device has been read again: over a slow line that
  // takes a while, and the server answers 504 itself when the device does not finish.
  static constexpr int TransferWaitMs = 180000;

 private:
  QNetworkRequest Request(const QString& path, const QByteArray& type, int waitMs) const;

  QUrl server_;
  QByteArray token_;
  QNetworkAccessManager network_;
};

// A path segment (a device id, a parameter's id or name) as it goes into a URL.
QString PathSegment(const QString& segment);
