/*
 * Parses the simulator's command line into SimOptions and builds its usage text. The fault options
 * and the two password options are table entries, each holding a pointer to the member it fills,
 * so parsing and the usage text walk the same lists. ParseSimOptions treats each argument as a
 * bare flag, a table option or one of four other valued options, takes the next argument as the
 * value, and returns the first error text. ApplyPasswordOptions then writes only the passwords
 * that were given into a device memory.
 */
#include "sim_options.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "device_memory.h"

namespace {

// A fault option takes a whole number: a time in milliseconds or a count.
struct NumberOption {
  const char* name;
  const char* value;
  // Each entry sets exactly one of these two pointers, and parsing writes through whichever is
  // set.
  std::int64_t FaultOptions::*millis;
  int FaultOptions::*count;
  const char* help;
};

// The order here is also the order of these options in the usage text.
constexpr NumberOption NumberOptions[] = {
    {"--silent-after", "MS", &FaultOptions::silentAfterMs, nullptr, "fall silent MS milliseconds after the start"},
    {"--cut-after", "N", nullptr, &FaultOptions::cutAfterBytes,
     "fall silent once N reply bytes have left, mid-frame if need be"},
    {"--silent-for", "MS", &FaultOptions::silentForMs, nullptr, "answer again MS milliseconds after falling silent"},
    {"--delay", "MS", &FaultOptions::replyDelayMs, nullptr, "send each reply MS milliseconds after its request"},
    {"--drop-ack-every", "N", nullptr, &FaultOptions::dropAckEvery, "leave out every Nth acknowledgement"},
    {"--corrupt-every", "N", nullptr, &FaultOptions::corruptEvery, "give every Nth reply frame a wrong checksum"},
    {"--noise", "N", nullptr, &FaultOptions::noiseBytes, "send N junk bytes before each reply"},
};

// A password option takes exactly as many digits as the device keeps.
struct PasswordOption {
  const char* name;
  int digits;
  std::optional<std::string> SimOptions::*password;
  const char* help;
};

const PasswordOption PasswordOptions[] = {
    {"--system-password", SystemPasswordLength, &SimOptions::systemPassword,
     "the System page's password (6 digits; the factory's is 888888)"},
    {"--lock-password", KeyLockPasswordLength, &SimOptions::keyLockPassword,
     "the key lock's password (4 digits; the factory's is 1234)"},
};

const PasswordOption* FindPasswordOption(const std::string& name) {
  for (const PasswordOption& option : PasswordOptions)
    if (name == option.name) return &option;
  return nullptr;
}

bool IsDigits(const std::string& text, int count) {
  return static_cast<int>(text.size()) == count &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The cap keeps every value within int, which the count members use.
constexpr std::int64_t LargestNumber = 1'000'000'000;
constexpr std::int64_t LargestTcpPort = 65535;

bool ParseNumber(const std::string& text, std::int64_t& value) {
  // from_chars rejects leading spaces and a "+". A trailing part such as "12ms" fails because the
  // parse must end at the text's end, and "-" fails the test for zero or more.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value >= 0 && value <= LargestNumber;
}

const NumberOption* FindNumberOption(const std::string& name) {
  for (const NumberOption& option : NumberOptions)
    if (name == option.name) return &option;
  return nullptr;
}

std::string UsageLine(const std::string& option, const std::string& help) {
  // Help text starts in column 23 of each line.
  constexpr std::size_t HelpColumn = 23, LeastGap = 2;
  const std::string name = "  " + option;
  const std::string indent(HelpColumn, ' ');
  // An option too long for the column has its help on the next line, so that two spaces at least
  // always part the option from its help.
  if (name.size() + LeastGap > HelpColumn) return name + "\n" + indent + help + "\n";
  // "  --tcp PORT" is 12 characters, so 11 spaces reach the column. "  --drop-ack-every N" is 20
  // characters and gets 3, while "  --system-password DIGITS" is 26 characters, so its help goes
  // on the next line.
  return name + indent.substr(name.size()) + help + "\n";
}

}  // namespace

std::optional<std::string> ParseSimOptions(const std::vector<std::string>& args, SimOptions& options) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // --help does not stop the parse, so a later bad argument is still reported.
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      continue;
    }
    if (arg == "--pace" || arg == "--no-pace") {
      // Of --pace and --no-pace, the last one given wins.
      options.pace = arg == "--pace";
      continue;
    }
    const NumberOption* number = FindNumberOption(arg);
    const PasswordOption* password = FindPasswordOption(arg);
    // Any other word is unknown, a bare word without dashes included.
    if (!number && !password && arg != "--state" && arg != "--link" && arg != "--tcp" && arg != "--language")
      return arg + ": unknown option";
    // A valued option given last, with nothing after it, fails.
    if (i + 1 >= args.size()) return arg + ": missing value";
    // The next argument is taken as the value even when it starts with "--".
    const std::string& value = args[++i];
    if (password) {
      if (!IsDigits(value, password->digits))
        return arg + ": not " + std::to_string(password->digits) + " digits: " + value;
      options.*password->password = value;
    } else if (arg == "--state") {
      options.statePath = value;
    } else if (arg == "--link") {
      options.linkPath = value;
    } else if (arg == "--language") {
      // A tool for tests and developers, kept free of Qt and so of the catalogues: its texts are the
      // English they are written in, which both these names give.
      if (value != "original" && value != "en")
        return arg + ": this tool speaks English only (original or en): " + value;
    } else if (arg == "--tcp") {
      std::int64_t port = 0;
      // ParseNumber already bars negatives and anything over a billion; the port test then narrows
      // the range to 65535, and 0 passes.
      if (!ParseNumber(value, port) || port > LargestTcpPort)
        return arg + ": not a port number from 0 to 65535: " + value;
      options.tcpPort = static_cast<int>(port);
    } else {
      std::int64_t n = 0;
      if (!ParseNumber(value, n)) return arg + ": not a whole number from 0 to 1000000000: " + value;
      // Only the member that the entry points at is written.
      if (number->millis) options.faults.*number->millis = n;
      if (number->count) options.faults.*number->count = static_cast<int>(n);
    }
  }
  // This check runs after every argument is read, so it fails whatever order --tcp and --link come
  // in.
  if (options.tcpPort >= 0 && !options.linkPath.empty()) return std::string("--link: names a terminal, not a TCP port");
  return std::nullopt;
}

std::string SimUsage() {
  // The fixed lines come first, then the password and fault tables, each in table order.
  std::string text =
      "usage: dsp-device-sim [options]\n"
      "Serves a virtual effect processor on a pseudo-terminal and prints the terminal's path as\n"
      "its first line (with --tcp, the address tcp://127.0.0.1:PORT). Stops on SIGINT or SIGTERM.\n"
      "A silent device hears nothing and sends nothing more, as if switched off, until --silent-for\n"
      "ends the silence.\n"
      "A Linux tool: it needs the system's pseudo-terminals, so it is not built for Windows.\n";
  text += UsageLine("--link PATH", "also make PATH a symbolic link to the terminal");
  text += UsageLine("--tcp PORT", "serve on TCP port PORT of the loopback address instead (0: any free port)");
  text += UsageLine("--state FILE", "keep the device memory in FILE between runs");
  text += UsageLine("--pace", "send replies at the line rate of 57600 baud, 10 bits a byte (the default)");
  text += UsageLine("--no-pace", "send replies at once, not at the line rate of 57600 baud");
  for (const PasswordOption& option : PasswordOptions)
    text += UsageLine(std::string(option.name) + " DIGITS", option.help);
  for (const NumberOption& option : NumberOptions)
    text += UsageLine(std::string(option.name) + " " + option.value, option.help);
  text += UsageLine("--language original|en", "the language of these texts: English only, either way");
  text += UsageLine("--help", "show this text");
  return text;
}

void ApplyPasswordOptions(const SimOptions& options, DeviceMemory& memory) {
  // Only a password the options give replaces the one in memory.
  if (options.systemPassword) memory.systemPassword = *options.systemPassword;
  if (options.keyLockPassword) memory.keyLockPassword = *options.keyLockPassword;
}
