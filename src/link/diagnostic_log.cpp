#include "diagnostic_log.h"

#include <cstdio>
#include <ctime>
#include <utility>

#include "local_time.h"

DiagnosticLog Memo2;

void AppendLog(std::string line) {
  if (Memo2.file) *Memo2.file << StampedLogLine(std::chrono::system_clock::now(), line) << '\n' << std::flush;
  Memo2.lines.push_back(std::move(line));
  while (Memo2.lines.size() > LogLineLimit) Memo2.lines.pop_front();
}

void ClearLog() { Memo2.lines.clear(); }

bool CopyLogToFile(const std::string& path) {
  auto file = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::app | std::ios::binary);
  if (!file->is_open()) return false;
  Memo2.file = std::move(file);
  return true;
}

std::string StampedLogLine(std::chrono::system_clock::time_point when, const std::string& line) {
  using namespace std::chrono;
  const std::time_t seconds = system_clock::to_time_t(when);
  const auto millis = duration_cast<milliseconds>(when.time_since_epoch()).count() % 1000;
  const std::tm local = LocalTime(seconds);
  char stamp[32];
  const std::size_t length = std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
  std::snprintf(stamp + length, sizeof stamp - length, ".%03d", static_cast<int>(millis));
  return std::string(stamp) + " " + line;
}

std::string AddressText(int address) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%04X", address & 0xFFFF);
  return text;
}
