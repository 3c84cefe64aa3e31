/*
 * Provides the bearer token, taken from the file --token-file names or else from a file in the
 * configuration folder. When that kept file cannot be opened, it is created for its owner only and
 * filled with a new random token. The result reports the file used, whether the token was
 * generated just now, and an error text when no token could be had.
 */
#include "server_token.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <array>

#include "ui_text.h"

namespace {

constexpr char KeptTokenName[] = "server-token";

// Eight 32-bit words from the system generator give 32 bytes, which become 64 hex characters.
QByteArray NewToken() {
  std::array<quint32, 8> words{};
  QRandomGenerator::system()->fillRange(words.data(), words.size());
  return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof words).toHex();
}

}  // namespace

ServerToken LoadServerToken(const QString& tokenFile, const QString& configFolder) {
  ServerToken result;
  result.keptIn = tokenFile.isEmpty() ? QDir(configFolder).filePath(QLatin1String(KeptTokenName)) : tokenFile;
  QFile file(result.keptIn);
  if (file.open(QIODevice::ReadOnly)) {
    // An existing file is used as it is, with surrounding whitespace trimmed. A file that is empty
    // or holds only blanks yields an error and an empty token.
    result.token = file.readAll().trimmed();
    if (result.token.isEmpty())
      result.error =
          QString::fromStdString(FillText(UiText("Panel", "%1 holds no token"), {result.keptIn.toStdString()}));
    return result;
  }
  // A file named on the command line is never generated: failing to open it is an error.
  if (!tokenFile.isEmpty()) {
    result.error = QStringLiteral("%1: %2").arg(tokenFile, file.errorString());
    return result;
  }
  // Created readable by its owner alone before the token is written into it.
  if (!QDir().mkpath(configFolder) ||
      !file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
    result.error = QStringLiteral("%1: %2").arg(result.keptIn, file.errorString());
    return result;
  }
  const QByteArray token = NewToken();
  // The count includes the newline. A failed write removes the partial file, so the next start
  // tries again.
  if (file.write(token + '\n') != token.size() + 1 || !file.flush()) {
    result.error = QStringLiteral("%1: %2").arg(result.keptIn, file.errorString());
    file.remove();
    return result;
  }
  result.token = token;
  result.generated = true;
  return result;
}
