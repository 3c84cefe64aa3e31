#pragma once
// The bearer token a listener that other machines reach asks for: read from the file --token-file
// names, or else kept in the user's configuration folder in a file only its owner may read,
// generated there on first use.

#include <QByteArray>
#include <QString>

struct ServerToken {
  QByteArray token;        // empty when it could not be had
  QString keptIn;          // the file it was read from or generated into
  bool generated = false;  // made just now: the only time it is shown
  QString error;
};

// tokenFile: the file named by --token-file, or empty for the one kept in configFolder.
ServerToken LoadServerToken(const QString& tokenFile, const QString& configFolder);
