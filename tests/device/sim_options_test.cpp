// The simulator's command line: every option, and the mistakes it refuses.

#include "sim_options.h"

#include "device_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

TEST(SimOptions, DefaultsPaceAndInjectNoFault) {
  SimOptions options;
  ASSERT_FALSE(ParseSimOptions({}, options));
  EXPECT_TRUE(options.pace);
  EXPECT_FALSE(options.help);
  EXPECT_EQ(options.faults.silentAfterMs, -1);
  EXPECT_EQ(options.faults.cutAfterBytes, -1);
  EXPECT_EQ(options.faults.silentForMs, -1);
  EXPECT_EQ(options.faults.dropAckEvery, 0);
}

TEST(SimOptions, TakesEveryOption) {
  SimOptions options;
  ASSERT_FALSE(ParseSimOptions(
      {"--state", "s.txt",        "--link", "/tmp/l",  "--no-pace", "--silent-after",   "1500", "--cut-after",
       "300",     "--silent-for", "700",    "--delay", "40",        "--drop-ack-every", "3",    "--corrupt-every",
       "4",       "--noise",      "5",      "--help"},
      options));
  EXPECT_EQ(options.statePath, "s.txt");
  EXPECT_EQ(options.linkPath, "/tmp/l");
  EXPECT_FALSE(options.pace);
  EXPECT_TRUE(options.help);
  EXPECT_EQ(options.faults.silentAfterMs, 1500);
  EXPECT_EQ(options.faults.cutAfterBytes, 300);
  EXPECT_EQ(options.faults.silentForMs, 700);
  EXPECT_EQ(options.faults.replyDelayMs, 40);
  EXPECT_EQ(options.faults.dropAckEvery, 3);
  EXPECT_EQ(options.faults.corruptEvery, 4);
  EXPECT_EQ(options.faults.noiseBytes, 5);
  ASSERT_FALSE(ParseSimOptions({"--pace"}, options));
  EXPECT_TRUE(options.pace);
  EXPECT_EQ(options.tcpPort, -1) << "a terminal unless asked";
  for (const int port : {0, 65535}) {
    SimOptions tcp;
    ASSERT_FALSE(ParseSimOptions({"--tcp", std::to_string(port)}, tcp));
    EXPECT_EQ(tcp.tcpPort, port);
  }
  for (const char* language : {"original", "en"}) {
    SimOptions english;
    EXPECT_FALSE(ParseSimOptions({"--language", language}, english)) << language;
  }
}

TEST(SimOptions, PasswordsOverTheFactorysAndOnlyWhenGiven) {
  SimOptions options;
  ASSERT_FALSE(ParseSimOptions({"--system-password", "246810", "--lock-password", "0042"}, options));
  DeviceMemory memory = FactoryMemory();
  ApplyPasswordOptions(options, memory);
  EXPECT_EQ(memory.systemPassword, "246810");
  EXPECT_EQ(memory.keyLockPassword, "0042");

  SimOptions none;
  ASSERT_FALSE(ParseSimOptions({"--lock-password", "9999"}, none));
  DeviceMemory factory = FactoryMemory();
  ApplyPasswordOptions(none, factory);
  EXPECT_EQ(factory.systemPassword, "888888");
  EXPECT_EQ(factory.keyLockPassword, "9999");
}

TEST(SimOptions, RefusesMistakesWithAReason) {
  const struct {
    std::vector<std::string> args;
    const char* reason;
  } cases[] = {
      {{"--bogus"}, "--bogus: unknown option"},
      {{"--state"}, "--state: missing value"},
      {{"--noise"}, "--noise: missing value"},
      {{"--delay", "-1"}, "--delay: not a whole number from 0 to 1000000000: -1"},
      {{"--delay", "12ms"}, "--delay: not a whole number from 0 to 1000000000: 12ms"},
      {{"--noise", "1000000001"}, "--noise: not a whole number from 0 to 1000000000: 1000000001"},
      {{"--tcp"}, "--tcp: missing value"},
      {{"--tcp", "65536"}, "--tcp: not a port number from 0 to 65535: 65536"},
      {{"--tcp", "http"}, "--tcp: not a port number from 0 to 65535: http"},
      {{"--tcp", "0", "--link", "/tmp/l"}, "--link: names a terminal, not a TCP port"},
      {{"--system-password", "12345"}, "--system-password: not 6 digits: 12345"},
      {{"--system-password", "12345a"}, "--system-password: not 6 digits: 12345a"},
      {{"--lock-password", "12345"}, "--lock-password: not 4 digits: 12345"},
      {{"--lock-password"}, "--lock-password: missing value"},
      {{"--language", "zh_CN"}, "--language: this tool speaks English only (original or en): zh_CN"},
      {{"--language"}, "--language: missing value"},
  };
  for (const auto& c : cases) {
    SimOptions options;
    EXPECT_EQ(ParseSimOptions(c.args, options).value_or(""), c.reason);
  }
}

TEST(SimOptions, UsageNamesEveryOption) {
  const std::string usage = SimUsage();
  for (const char* name :
       {"--link PATH", "--tcp PORT", "--state FILE", "--pace", "--no-pace", "--silent-after MS", "--cut-after N",
        "--silent-for MS", "--delay MS", "--drop-ack-every N", "--corrupt-every N", "--noise N",
        "--system-password DIGITS", "--lock-password DIGITS", "--language original|en", "--help"})
    EXPECT_NE(usage.find(name), std::string::npos) << name;
}

// An option and its help are set apart by two spaces at least, or the help starts the next line, so
// that readers and help2man see where the option (a name and at most one value) ends.
TEST(SimOptions, UsageSetsEveryOptionApartFromItsHelp) {
  std::istringstream usage(SimUsage());
  for (std::string line; std::getline(usage, line);) {
    if (!line.starts_with("  --")) continue;
    SCOPED_TRACE(line);
    const std::string option = line.substr(2, line.find("  ", 2) - 2);
    EXPECT_LE(std::count(option.begin(), option.end(), ' '), 1);
  }
}

}  // namespace
