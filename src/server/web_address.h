#pragma once
// The address a phone opens to reach the web page: the listening address, or for a listener on
// every address this machine's first address that other machines reach, with the token in the
// query when the server asks for one (the page takes it from there and keeps it); https when the
// server speaks TLS.

#include <QByteArray>
#include <QHostAddress>
#include <QString>

QString WebPageAddress(const QHostAddress& listening, quint16 port, const QByteArray& token, bool tls);
