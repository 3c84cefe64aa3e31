#pragma once
// The order in which the scan tries the system's serial ports.

#include <string>
#include <vector>

// The port where the device last answered goes first, when the system still lists it; the others
// keep the system's order.
std::vector<std::string> AnsweredPortFirst(std::vector<std::string> ports, const std::string& answered);
