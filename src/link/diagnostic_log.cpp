#include "diagnostic_log.h"

#include <cstdio>
#include <utility>

DiagnosticLog diagnosticLog;

void AppendLog(std::string line) {
  if (diagnosticLog.file) diagnosticLog.file->Write(line);
  diagnosticLog.lines.push_back(std::move(line));
  while (diagnosticLog.lines.size() > LogLineLimit) diagnosticLog.lines.pop_front();
}

void ClearLog() { diagnosticLog.lines.clear(); }

bool CopyLogToFile(const std::string& path) {
  auto file = OpenLogSink(path);
  if (!file) return false;
  diagnosticLog.file = std::move(file);
  return true;
}

std::string AddressText(int address) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%04X", address & 0xFFFF);
  return text;
}
