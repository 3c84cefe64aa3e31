/*
 * Keeps a session's log lines, dropping the oldest past LogLineLimit and copying each to an
 * optional file; also formats addresses for the log.
 */
#include "diagnostic_log.h"

#include <cstdio>
#include <utility>

void AppendLog(DiagnosticLog& log, std::string line) {
  // The file gets the line before the move below empties it.
  if (log.file) log.file->Write(line);
  log.lines.push_back(std::move(line));
  while (log.lines.size() > LogLineLimit) log.lines.pop_front();
}

void ClearLog(DiagnosticLog& log) { log.lines.clear(); }

bool CopyLogToFile(DiagnosticLog& log, const std::string& path) {
  auto file = OpenLogSink(path);
  if (!file) return false;
  log.file = std::move(file);
  return true;
}

std::string AddressText(int address) {
  char text[8];
  // The 16-bit mask keeps the text within the buffer: 0x12345 shows as 0x2345.
  std::snprintf(text, sizeof text, "0x%04X", address & 0xFFFF);
  return text;
}
