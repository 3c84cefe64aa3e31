#pragma once
// The QR code of the web page's address (libqrencode), for a phone to scan: as modules, and drawn
// for a terminal in UTF-8 half blocks, two rows of modules to a line of text.

#include <QByteArray>
#include <QString>
#include <vector>

struct QrCode {
  int size = 0;            // modules on a side; 0 when the text could not be encoded
  std::vector<bool> dark;  // size * size, row after row
  bool Dark(int x, int y) const { return dark[static_cast<std::size_t>(y * size + x)]; }
};

QrCode MakeQrCode(const QByteArray& text);

// The code with a quiet zone of two modules, light modules drawn in the terminal's text colour, so
// that a light-on-dark terminal shows dark modules on a light square; lines end with '\n'.
QString QrTerminalText(const QrCode& code);
