#pragma once
// Who may talk to the server and what a request may carry, judged before it is routed: the Host it
// names (no other name than the listening address or localhost, against DNS rebinding), the Origin
// of a browser's request (the server's own only), the bearer token of a listener that other
// machines reach, the body's size and, for writes, its type.

#include <QByteArray>
#include <QString>
#include <optional>

inline constexpr qint64 MaxBodyBytes = 1024 * 1024;

struct AccessPolicy {
  QString listenHost;  // the address listened on, as a URL host: "127.0.0.1", "192.168.1.20", "[::1]"
  quint16 port = 0;
  QByteArray token;  // empty: no token asked for (a loopback listener)
  bool tls = false;  // HTTPS: the server's own origin is https://
};

// What a request says of itself, as far as access is concerned.
struct RequestFacts {
  QByteArray host;           // the Host header
  QByteArray origin;         // the Origin header; empty when the client sent none
  QByteArray authorization;  // the Authorization header
  QByteArray queryToken;     // a "token" query parameter (WebSocket clients that cannot set headers)
  qint64 bodyBytes = 0;
  bool write = false;  // a method that changes something
  QByteArray contentType;
  bool takesFile = false;  // a write whose body is a file's bytes (application/octet-stream), not JSON
};

struct Refusal {
  int status = 400;
  QString reason;
};

// The first rule the request breaks, or none.
std::optional<Refusal> CheckAccess(const AccessPolicy& policy, const RequestFacts& request);

// Whether a listener on this address is reached from this machine only.
bool IsLoopbackHost(const QString& host);
