/*
 * Reads the PEM certificate file and then the key file into one TLS configuration, stopping at the
 * first problem with an error text that names the file. The key file is not read when the
 * certificate file cannot be.
 */
#include "tls_files.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <string>

#include "ui_text.h"

namespace {

// The text's %1 is filled with the file name and %2 with the reason, which may be empty.
QString TlsFault(const std::string& text, const QString& file, const QString& reason = {}) {
  return QString::fromStdString(FillText(text, {file.toStdString(), reason.toStdString()}));
}

std::optional<QByteArray> ReadTlsFile(const QString& fileName, QString* error) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = TlsFault(UiText("Panel", "%1: %2"), fileName, file.errorString());
    return std::nullopt;
  }
  return file.readAll();
}

}  // namespace

TlsFiles LoadTlsFiles(const QString& certificateFile, const QString& keyFile) {
  TlsFiles result;
  const std::optional<QByteArray> certificateText = ReadTlsFile(certificateFile, &result.error);
  if (!certificateText) return result;
  const std::optional<QByteArray> keyText = ReadTlsFile(keyFile, &result.error);
  if (!keyText) return result;
  // Every PEM certificate in the file is taken into the chain, so a file may carry intermediate
  // certificates after the server's own.
  const QList<QSslCertificate> chain = QSslCertificate::fromData(*certificateText, QSsl::Pem);
  if (chain.isEmpty()) {
    result.error = TlsFault(UiText("Panel", "%1 holds no PEM certificate"), certificateFile);
    return result;
  }
  QSslKey key;
  // EC is tried first, then RSA; once a key is found, the guard skips the other. No passphrase is
  // given, so a protected key stays null.
  for (const QSsl::KeyAlgorithm algorithm : {QSsl::Ec, QSsl::Rsa})
    if (key.isNull()) key = QSslKey(*keyText, algorithm, QSsl::Pem, QSsl::PrivateKey);
  if (key.isNull()) {
    result.error = TlsFault(UiText("Panel", "%1 holds no PEM private key without a passphrase"), keyFile);
    return result;
  }
  // Starting from the default configuration keeps Qt's other TLS defaults.
  QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
  configuration.setLocalCertificateChain(chain);
  configuration.setPrivateKey(key);
  configuration.setPeerVerifyMode(QSslSocket::VerifyNone);  // clients show a token, not a certificate
  result.configuration = configuration;
  return result;
}
