#include "reconnect.h"

#include <algorithm>

namespace {

// The scheme of a network port's name, as the port list and the command line write it.
constexpr char NetworkScheme[] = "tcp://";

}  // namespace

int RetryPauseSeconds(const std::string& port, int tries) {
  if (!port.starts_with(NetworkScheme)) return SerialRetrySeconds;
  int pause = NetworkRetryFirstSeconds;
  for (int i = 0; i < tries && pause < NetworkRetryMostSeconds; ++i) pause *= 2;
  return std::min(pause, NetworkRetryMostSeconds);
}

std::string OtherDeviceQuestion(const std::string& port, const std::string& was, const std::string& now, int changes) {
  const std::string count = std::to_string(changes) + (changes == 1 ? " change" : " changes");
  return "Another device answered on " + port + ": its identity is " + now + ", the lost one's was " + was +
         ".\nSend it the " + count + " made while the link was down?\nNo keeps the values of the device.";
}
