#include "access_rules.h"

#include <QHostAddress>
#include <QUrl>

#include "ui_text.h"

namespace {

QString Said(const std::string& reason) { return QString::fromStdString(reason); }

// The host part of a Host header or of an origin's authority, and its port (0 when none is given).
struct HostAndPort {
  QString host;
  int port = 0;
};

std::optional<HostAndPort> ParseAuthority(const QByteArray& authority) {
  const QUrl url(QStringLiteral("http://") + QString::fromLatin1(authority));
  if (!url.isValid() || url.host().isEmpty() || !url.path().isEmpty() || !url.userInfo().isEmpty()) return std::nullopt;
  return HostAndPort{url.host().toLower(), url.port(0)};
}

bool SameHost(const QString& a, const QString& b) {
  const QHostAddress first(a), second(b);
  if (!first.isNull() && !second.isNull()) return first.isEqual(second, QHostAddress::TolerantConversion);
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A name by which this server is meant: the address it listens on, or this machine's own names
// when it listens on loopback.
bool NamesServer(const AccessPolicy& policy, const HostAndPort& named) {
  if (named.port != 0 && named.port != policy.port) return false;
  QString listening = policy.listenHost;
  if (listening.startsWith('[') && listening.endsWith(']')) listening = listening.mid(1, listening.size() - 2);
  if (SameHost(named.host, listening)) return true;
  // Listening on every address, the server is any of this machine's addresses; a name other than
  // localhost is still refused, as the names DNS rebinding would use.
  if (QHostAddress(listening) == QHostAddress::AnyIPv4 || QHostAddress(listening) == QHostAddress::AnyIPv6)
    return named.host == QLatin1String("localhost") || !QHostAddress(named.host).isNull();
  return IsLoopbackHost(listening) && (named.host == QLatin1String("localhost") || IsLoopbackHost(named.host));
}

// Compares every byte whatever the first difference, so the time taken says nothing of the token.
bool SameSecret(const QByteArray& given, const QByteArray& secret) {
  if (given.size() != secret.size()) return false;
  unsigned char difference = 0;
  for (qsizetype i = 0; i < secret.size(); ++i) difference |= static_cast<unsigned char>(given[i] ^ secret[i]);
  return difference == 0;
}

}  // namespace

bool IsLoopbackHost(const QString& host) {
  QString bare = host;
  if (bare.startsWith('[') && bare.endsWith(']')) bare = bare.mid(1, bare.size() - 2);
  return QHostAddress(bare).isLoopback();
}

std::optional<Refusal> CheckAccess(const AccessPolicy& policy, const RequestFacts& request) {
  const std::optional<HostAndPort> host = ParseAuthority(request.host);
  if (!host || !NamesServer(policy, *host)) return Refusal{403, Said(UiText("Panel", "the Host is not this server"))};
  if (!request.origin.isEmpty()) {
    const QUrl origin(QString::fromLatin1(request.origin));
    const std::optional<HostAndPort> named = origin.scheme() == QLatin1String(policy.tls ? "https" : "http")
                                                 ? ParseAuthority(origin.authority().toLatin1())
                                                 : std::nullopt;
    if (!named || !NamesServer(policy, {named->host, origin.port(policy.tls ? 443 : 80)}))
      return Refusal{403, Said(UiText("Panel", "requests from another origin are refused"))};
  }
  if (!policy.token.isEmpty()) {
    const QByteArray bearer = QByteArrayLiteral("Bearer ");
    const bool headerHolds =
        request.authorization.startsWith(bearer) && SameSecret(request.authorization.mid(bearer.size()), policy.token);
    if (!headerHolds && !SameSecret(request.queryToken, policy.token))
      return Refusal{401, Said(UiText("Panel", "a valid bearer token is needed"))};
  }
  if (request.bodyBytes > MaxBodyBytes) return Refusal{413, Said(UiText("Panel", "the body is larger than 1 MB"))};
  if (request.write && request.bodyBytes > 0) {
    const QByteArray type = request.contentType.split(';').first().trimmed().toLower();
    if (request.takesFile && type != "application/json" && type != "application/octet-stream")
      return Refusal{415, Said(UiText("Panel", "a file's upload needs Content-Type: application/octet-stream"))};
    if (!request.takesFile && type != "application/json")
      return Refusal{415, Said(UiText("Panel", "a write needs Content-Type: application/json"))};
  }
  return std::nullopt;
}
