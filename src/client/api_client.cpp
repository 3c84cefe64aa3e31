/*
 * Builds authorised requests for the server's API, sends them through one QNetworkAccessManager
 * and turns each finished reply into an ApiReply handed once to the caller's callback. Request
 * joins the server's own path, /api/v1/ and the given path, splitting off a query. EventsRequest
 * reuses it with the scheme swapped to ws or wss.
 */
#include "api_client.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <utility>

QJsonValue ApiReply::Json() const {
  const QJsonDocument document = QJsonDocument::fromJson(body);
  // A body that is neither an array nor an object, or not JSON at all, gives an undefined value.
  if (document.isArray()) return document.array();
  if (document.isObject()) return document.object();
  return {};
}

QString ApiReply::Reason() const {
  // With no answer there is no body to read, so the transport's error text is the reason.
  if (status == 0) return failure;
  const QString reason = Json().toObject().value(QLatin1String("error")).toString();
  return reason.isEmpty() ? QStringLiteral("HTTP %1").arg(status) : reason;
}

ApiClient::ApiClient(QUrl server, QByteArray token, QObject* parent)
    : QObject(parent), server_(std::move(server)), token_(std::move(token)) {}

QNetworkRequest ApiClient::Request(const QString& path, const QByteArray& type, int waitMs) const {
  QUrl url = server_;
  const qsizetype query = path.indexOf(u'?');
  // With no '?', left(-1) keeps the whole path. For example, root /dsp and "devices/1/params?x=1"
  // give path /dsp/api/v1/devices/1/params and query x=1.
  url.setPath(server_.path() + QStringLiteral("/api/v1/") + path.left(query), QUrl::TolerantMode);
  if (query >= 0) url.setQuery(path.mid(query + 1));
  QNetworkRequest request(url);
  if (!token_.isEmpty()) request.setRawHeader("Authorization", "Bearer " + token_);
  if (!type.isEmpty()) request.setHeader(QNetworkRequest::ContentTypeHeader, type);
  request.setTransferTimeout(waitMs);
  return request;
}

void ApiClient::Send(const QByteArray& method, const QString& path, const QByteArray& body, Done done,
                     const QByteArray& type, int waitMs) {
  // Only writes carry a type: the server wants JSON's on them, an empty body included.
  const bool write = method != "GET";
  QNetworkReply* reply = network_.sendCustomRequest(Request(path, write ? type : QByteArray(), waitMs), method, body);
  // The reply is freed with deleteLater only after its status and body are copied, so done runs
  // after Send has returned and sees only the copy.
  connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] {
    ApiReply answer;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = reply->readAll();
    if (answer.status == 0) answer.failure = reply->errorString();
    reply->deleteLater();
    done(answer);
  });
}

QNetworkRequest ApiClient::EventsRequest() const {
  QNetworkRequest request = Request(QStringLiteral("events"), {}, 0);
  QUrl url = request.url();
  url.setScheme(server_.scheme() == QLatin1String("https") ? QStringLiteral("wss") : QStringLiteral("ws"));
  request.setUrl(url);
  return request;
}

QString PathSegment(const QString& segment) { return QString::fromLatin1(QUrl::toPercentEncoding(segment)); }
