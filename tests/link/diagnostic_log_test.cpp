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
  DiagnosticLog log;
  ASSERT_EQ(log.lines, std::deque<std::string>{"Memo1"});
  for (std::size_t i = 1; i <= LogLineLimit + 10; ++i) AppendLog(log, std::to_string(i));
  EXPECT_EQ(log.lines.size(), LogLineLimit);
  EXPECT_EQ(log.lines.front(), "11");
  EXPECT_EQ(log.lines.back(), std::to_string(LogLineLimit + 10));
  ClearLog(log);
  EXPECT_TRUE(log.lines.empty());
}

// Lines go to the file as they are written (a reader sees them before the program ends), after
// what the file held, each with its time stamp; the trimming of the hidden log does not reach it.
TEST(DiagnosticLogTest, CopiesEveryLineToTheLogFileWithItsTimeStamp) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("dsp-panel-log-" + std::to_string(getpid()) + ".txt");
  std::ofstream(path) << "kept\n";
  DiagnosticLog log;
  AppendLog(log, "before the copy");
  ASSERT_TRUE(CopyLogToFile(log, path.string()));
  for (std::size_t i = 1; i <= LogLineLimit + 1; ++i) AppendLog(log, "line " + std::to_string(i));
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), LogLineLimit + 2);
  EXPECT_EQ(lines.front(), "kept");
  const std::regex stamped(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} line 1)");
  EXPECT_TRUE(std::regex_match(lines[1], stamped)) << lines[1];
  EXPECT_TRUE(lines.back().ends_with(" line " + std::to_string(LogLineLimit + 1))) << lines.back();
  log = {};
  std::filesystem::remove(path);
  EXPECT_FALSE(CopyLogToFile(log, (path / "no such folder" / "log.txt").string()));
  EXPECT_EQ(log.file, nullptr);
}

}  // namespace
