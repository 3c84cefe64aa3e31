#pragma once
// The JSON API under /api/v1, apart from the network: a request's method, path, conditional
// header and body in, a status and a JSON body out. Nothing changes on a device unless the whole
// request holds.

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <memory>
#include <vector>

#include "served_device.h"

struct ApiRequest {
  QByteArray method;  // "GET", "PUT", ...
  QByteArray path;    // as sent, percent-encoded: each segment is decoded on its own
  QByteArray ifMatch;
  QByteArray body;
};

struct ApiAnswer {
  int status = 200;
  QJsonValue body;
};

// A refusal's body: {"error": reason}, with the fields that say more (a range, the current state).
ApiAnswer ErrorAnswer(int status, const QString& reason, const QJsonObject& more = {});

ApiAnswer AnswerApi(const ApiRequest& request, const std::vector<std::unique_ptr<ServedDevice>>& devices,
                    const ParameterCatalogue& catalogue);
