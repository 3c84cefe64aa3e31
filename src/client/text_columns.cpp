/*
 * Measures text in terminal cells, counting each code point in the listed ranges as two cells and
 * any other as one, and uses that count to pad and align columns. AlignedLines makes two passes:
 * the first finds each column's widest entry over all rows, and the second pads every column but a
 * row's last to that width.
 */
#include "text_columns.h"

#include <QStringView>
#include <algorithm>

namespace {

bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF && c != 0x303F) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

}  // namespace

int TerminalWidth(const QString& text) {
  int width = 0;
  // toUcs4 yields one value per code point, so a surrogate pair counts once; "a中" gives 1 + 2 = 3.
  for (const uint c : QStringView(text).toUcs4()) width += IsWide(static_cast<char32_t>(c)) ? 2 : 1;
  return width;
}

QString PaddedTo(const QString& text, int width) {
  // std::max keeps the space count at zero when the text already fills or passes the width.
  return text + QString(std::max(0, width - TerminalWidth(text)), u' ');
}

QStringList AlignedLines(const std::vector<QStringList>& rows) {
  std::vector<int> widths;
  for (const QStringList& row : rows)
    for (qsizetype i = 0; i + 1 < row.size(); ++i) {
      if (static_cast<std::size_t>(i) >= widths.size()) widths.push_back(0);
      widths[static_cast<std::size_t>(i)] = std::max(widths[static_cast<std::size_t>(i)], TerminalWidth(row[i]));
    }
  QStringList lines;
  for (const QStringList& row : rows) {
    QString line;
    for (qsizetype i = 0; i < row.size(); ++i)
      line +=
          i + 1 < row.size() ? PaddedTo(row[i], widths[static_cast<std::size_t>(i)]) + QStringLiteral("  ") : row[i];
    lines << line;
  }
  return lines;
}
