#pragma once
// A session's diagnostic log: a hidden list of text lines that its senders, its receiver, its port
// and the mode-file loader append to. It keeps only the newest lines so that a long session cannot grow it
// without end. For support it can also copy every line, as it is written, to a file of the user's
// choosing, where nothing is trimmed.

#include <cstddef>
#include <deque>
#include <memory>
#include <string>

#include "log_sink.h"

inline constexpr std::size_t LogLineLimit = 4000;

struct DiagnosticLog {
  std::deque<std::string> lines{"Memo1"};
  std::unique_ptr<LogSink> file;  // the copy's file; null while lines are not copied
};

// Appends one line; the oldest line goes once there are more than LogLineLimit. With a copy
// file open, the line goes there too, stamped and flushed at once (LogSink).
void AppendLog(DiagnosticLog& log, std::string line);
// Removes every line.
void ClearLog(DiagnosticLog& log);
// From now on every new line is also appended to the file at path (created if missing, never
// truncated). False, and no copying, when the file cannot be opened for appending.
bool CopyLogToFile(DiagnosticLog& log, const std::string& path);
// A parameter address as the log shows it: 0x followed by four upper-case hexadecimal digits.
std::string AddressText(int address);
