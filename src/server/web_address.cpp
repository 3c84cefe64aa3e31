/*
 * Builds the page's address: scheme, a host other machines can reach, port, the root path, and the
 * token as a percent-encoded query when one is given.
 */
#include "web_address.h"

#include <QNetworkInterface>
#include <QUrl>

namespace {

QHostAddress ReachableAddress(const QHostAddress& listening) {
  // A specific listening address is used as it is. For a wildcard, the first non-loopback IPv4
  // address is used, and with none found, localhost, which reaches only this machine.
  if (listening != QHostAddress::AnyIPv4 && listening != QHostAddress::AnyIPv6 && listening != QHostAddress::Any)
    return listening;
  for (const QHostAddress& address : QNetworkInterface::allAddresses())
    if (!address.isLoopback() && address.protocol() == QAbstractSocket::IPv4Protocol) return address;
  return QHostAddress(QHostAddress::LocalHost);
}

}  // namespace

QString WebPageAddress(const QHostAddress& listening, quint16 port, const QByteArray& token, bool tls) {
  QUrl url;
  url.setScheme(tls ? QStringLiteral("https") : QStringLiteral("http"));
  url.setHost(ReachableAddress(listening).toString());
  url.setPort(port);
  url.setPath(QStringLiteral("/"));
  // An empty token leaves the address without a query.
  if (!token.isEmpty()) url.setQuery(QStringLiteral("token=") + QString::fromLatin1(QUrl::toPercentEncoding(token)));
  return url.toString();
}
