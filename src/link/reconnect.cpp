/*
 * Tells network port names from serial ones by their scheme prefix and sets the pause before each
 * retry from that. Also words the question asked when another device answers.
 */
#include "reconnect.h"

#include <algorithm>

#include "sync_state.h"

namespace {

// The schemes of a network port's name, as the port list and the command line write it.
constexpr char NetworkScheme[] = "tcp://";
constexpr char SocketScheme[] = "socket://";

}  // namespace

bool IsNetworkPortName(const std::string& port) {
  return port.starts_with(NetworkScheme) || port.starts_with(SocketScheme);
}

int RetryPauseSeconds(const std::string& port, int tries) {
  if (!IsNetworkPortName(port)) return SerialRetrySeconds;
  int pause = NetworkRetryFirstSeconds;
  // Doubling stops at the cap, so a large try count cannot overflow: 3 tries give 8 s, and 5 tries
  // give 32, cut to 30.
  for (int i = 0; i < tries && pause < NetworkRetryMostSeconds; ++i) pause *= 2;
  return std::min(pause, NetworkRetryMostSeconds);
}

std::string OtherDeviceQuestion(const std::string& port, const std::string& was, const std::string& now, int changes) {
  const std::string count = ChangeCountText(changes);
  // %2 is the identity now answering and %3 the lost one's.
  return FillText(UiText("Panel",
                         "Another device answered on %1: its identity is %2, the lost one's was %3.\nSend it the %4 "
                         "made while the link was down?\nNo keeps the values of the device."),
                  {port, now, was, count});
}
