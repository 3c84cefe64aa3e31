/*
 * Puts the port where the device last answered first, keeping the others' relative order.
 */
#include "port_order.h"

#include <algorithm>

std::vector<std::string> AnsweredPortFirst(std::vector<std::string> ports, const std::string& answered) {
  const auto found = std::find(ports.begin(), ports.end(), answered);
  if (found != ports.end()) std::rotate(ports.begin(), found, found + 1);
  return ports;
}
