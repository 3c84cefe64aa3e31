#pragma once
// The JSON API under /api/v1, apart from the network: a request's method, path, conditional
// header and body in, a status and a JSON body out. Nothing changes on a device unless the whole
// request holds.

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <functional>
#include <string>
#include <memory>
#include <vector>

#include "password_attempts.h"
#include "served_device.h"

struct ApiRequest {
  QByteArray method;  // "GET", "PUT", ...
  QByteArray path;    // as sent, percent-encoded: each segment is decoded on its own
  QByteArray query;   // as sent, without the '?'
  QByteArray ifMatch;
  QByteArray contentType;
  QByteArray body;
  QString client;  // the peer's address, for limits kept per client
};

struct ApiAnswer;
// Gives the answer once it is known; called once.
using ApiFinish = std::function<void(const ApiAnswer&)>;

struct ApiAnswer {
  ApiAnswer(int status_ = 200, QJsonValue body_ = {}) : status(status_), body(std::move(body_)) {}
  int status;
  QJsonValue body;
  // A body that is not JSON (a mode file), sent as it stands with its type, when rawType is set.
  QByteArray rawBody;
  QByteArray rawType;
  QByteArray attachmentName;  // with a raw body: the file name a browser saves it under
  // An answer that waits for the device (a recall, an upload): the route is given the finish it
  // calls when done, and status and body here are not used.
  std::function<void(ApiFinish)> later;
};

// A refusal's body: {"error": reason}, with the fields that say more (a range, the current state).
ApiAnswer ErrorAnswer(int status, const QString& reason, const QJsonObject& more = {});
ApiAnswer ErrorAnswer(int status, const std::string& reason, const QJsonObject& more = {});
// 405, for a path that takes other methods.
ApiAnswer NotAllowed();
// 503, for a device whose values have not been read since it is served.
ApiAnswer NeverReadRefusal();
// 423, for a change while the key lock holds the panel.
ApiAnswer KeyLockRefusal();

// attempts: the password tries of each client, kept by the server.
ApiAnswer AnswerApi(const ApiRequest& request, const std::vector<std::unique_ptr<ServedDevice>>& devices,
                    const ParameterCatalogue& catalogue, PasswordAttempts& attempts);
