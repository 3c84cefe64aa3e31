/*
 * Checks that StampedLogLine prefixes text with its local date, time and zero-padded milliseconds.
 */
#include "log_sink.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

TEST(LogSinkTest, TimeStampIsLocalTimeToTheMillisecond) {
  std::tm local{};
  local.tm_year = 2024 - 1900;
  // tm_mon counts from zero, so 2 is March and prints as 03.
  local.tm_mon = 2;
  local.tm_mday = 9;
  local.tm_hour = 7;
  local.tm_min = 5;
  local.tm_sec = 3;
  // With -1, mktime works out daylight saving itself, so the local time 07:05 prints as 07:05.
  local.tm_isdst = -1;
  const auto when = std::chrono::system_clock::from_time_t(std::mktime(&local)) + std::chrono::milliseconds(42);
  EXPECT_EQ(StampedLogLine(when, "x"), "2024-03-09 07:05:03.042 x");
}

}  // namespace
