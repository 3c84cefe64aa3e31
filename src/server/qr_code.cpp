/*
 * Encodes bytes as a QR code with the qrencode library at error-correction level M, keeping one
 * dark flag per module, and draws it as terminal text with two module rows per character and a
 * light quiet zone around it.
 */
#include "qr_code.h"

#include <qrencode.h>

#include <memory>

namespace {

constexpr int QuietZone = 2;

struct QrFree {
  void operator()(QRcode* code) const { QRcode_free(code); }
};

}  // namespace

QrCode MakeQrCode(const QByteArray& text) {
  // Version 0 lets the library choose the smallest symbol that fits; on failure the default QrCode
  // is returned.
  const std::unique_ptr<QRcode, QrFree> encoded(QRcode_encodeString8bit(text.constData(), 0, QR_ECLEVEL_M));
  QrCode code;
  if (!encoded) return code;
  code.size = encoded->width;
  code.dark.resize(static_cast<std::size_t>(code.size * code.size));
  // Only the lowest bit of each byte gives the module's colour.
  for (std::size_t i = 0; i < code.dark.size(); ++i) code.dark[i] = (encoded->data[i] & 1) != 0;
  return code;
}

QString QrTerminalText(const QrCode& code) {
  const auto light = [&code](int x, int y) {
    return x < 0 || y < 0 || x >= code.size || y >= code.size || !code.Dark(x, y);
  };
  QString text;
  // Each text line covers rows y and y+1; light modules are the filled ones. With size 21, rows
  // -2..22 give 13 lines, and the last line's lower half falls outside and stays blank.
  for (int y = -QuietZone; y < code.size + QuietZone; y += 2) {
    for (int x = -QuietZone; x < code.size + QuietZone; ++x) {
      const bool top = light(x, y), bottom = y + 1 < code.size + QuietZone && light(x, y + 1);
      text += top && bottom ? QChar(0x2588) : top ? QChar(0x2580) : bottom ? QChar(0x2584) : QChar(' ');
    }
    text += '\n';
  }
  return text;
}
