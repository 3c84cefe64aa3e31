#include "diagnostic_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

TEST(DiagnosticLogTest, StartsWithOneLineAndKeepsOnlyTheNewest) {
  diagnosticLog = {};
  ASSERT_EQ(diagnosticLog.lines, std::deque<std::string>{"Memo1"});
  for (std::size_t i = 1; i <= LogLineLimit + 10; ++i) AppendLog(std::to_string(i));
  EXPECT_EQ(diagnosticLog.lines.size(), LogLineLimit);
  EXPECT_EQ(diagnosticLog.lines.front(), "11");
  EXPECT_EQ(diagnosticLog.lines.back(), std::to_string(LogLineLimit + 10));
  ClearLog();
  EXPECT_TRUE(diagnosticLog.lines.empty());
}

// Lines go to the file as they are written (a reader sees them before the program ends), after
// what the file held, each with its time stamp; the trimming of the hidden log does not reach it.
TEST(DiagnosticLogTest, CopiesEveryLineToTheLogFileWithItsTimeStamp) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("dsp-panel-log-" + std::to_string(getpid()) + ".txt");
  std::ofstream(path) << "kept\n";
  diagnosticLog = {};
  AppendLog("before the copy");
  ASSERT_TRUE(CopyLogToFile(path.string()));
  for (std::size_t i = 1; i <= LogLineLimit + 1; ++i) AppendLog("line " + std::to_string(i));
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), LogLineLimit + 2);
  EXPECT_EQ(lines.front(), "kept");
  const std::regex stamped(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} line 1)");
  EXPECT_TRUE(std::regex_match(lines[1], stamped)) << lines[1];
  EXPECT_TRUE(lines.back().ends_with(" line " + std::to_string(LogLineLimit + 1))) << lines.back();
  diagnosticLog = {};
  std::filesystem::remove(path);
  EXPECT_FALSE(CopyLogToFile((path / "no such folder" / "log.txt").string()));
  EXPECT_EQ(diagnosticLog.file, nullptr);
}

}  // namespace
