/*
 * Appends each line, stamped by StampedLogLine, to an append-mode file and flushes at once; the
 * stamp is built apart, so its format can be checked for a fixed time.
 */
#include "log_sink.h"

#include <cstdio>
#include <ctime>

#include "local_time.h"

void LogSink::Write(const std::string& line) {
  file_ << StampedLogLine(std::chrono::system_clock::now(), line) << '\n' << std::flush;
}

std::unique_ptr<LogSink> OpenLogSink(const std::string& path) {
  std::ofstream file(path, std::ios::out | std::ios::app | std::ios::binary);
  if (!file.is_open()) return nullptr;
  return std::make_unique<LogSink>(std::move(file));
}

std::string StampedLogLine(std::chrono::system_clock::time_point when, const std::string& line) {
  using namespace std::chrono;
  const std::time_t seconds = system_clock::to_time_t(when);
  // The milliseconds within the second: 12345 ms since the epoch gives 345.
  const auto millis = duration_cast<milliseconds>(when.time_since_epoch()).count() % 1000;
  const std::tm local = LocalTime(seconds);
  char stamp[32];
  const std::size_t length = std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
  // The ".mmm" part is appended right after what strftime wrote, inside the same buffer.
  std::snprintf(stamp + length, sizeof stamp - length, ".%03d", static_cast<int>(millis));
  return std::string(stamp) + " " + line;
}
