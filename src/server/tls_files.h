#pragma once
// The certificate and private key an HTTPS server shows its clients, read from the PEM files
// --tls-cert and --tls-key name. A key protected by a passphrase cannot be used: a service has
// nobody to type it.

#include <QSslConfiguration>
#include <QString>
#include <optional>

struct TlsFiles {
  std::optional<QSslConfiguration> configuration;  // none when a file cannot be used
  QString error;                                   // why, naming the file
};

TlsFiles LoadTlsFiles(const QString& certificateFile, const QString& keyFile);
