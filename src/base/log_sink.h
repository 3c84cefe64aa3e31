#pragma once
// The file a log's lines are copied to for support, of the user's choosing: each line goes there as
// it is written, after its local time stamp, and is flushed at once so that the file holds it even if
// the program ends abruptly. Nothing is trimmed there.

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

class LogSink {
 public:
  explicit LogSink(std::ofstream file) : file_(std::move(file)) {}

  // Appends the line after the local time now.
  void Write(const std::string& line);

 private:
  std::ofstream file_;
};

// The sink appending to the file at path (created if missing, never truncated); null when the file
// cannot be opened for appending.
std::unique_ptr<LogSink> OpenLogSink(const std::string& path);

// A line as the sink writes it: the local time as "YYYY-MM-DD HH:MM:SS.mmm", a blank, the line.
std::string StampedLogLine(std::chrono::system_clock::time_point when, const std::string& line);
