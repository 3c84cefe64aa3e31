/*
 * Scans /proc/self/status for the line that begins with VmRSS: and returns its number; returns -1
 * when the file or the line is absent.
 */
#include "resident_memory.h"

#include <fstream>
#include <sstream>
#include <string>

long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) != 0) continue;
    // Skips the six characters of "VmRSS:"; the extraction skips the padding and stops before "
    // kB".
    std::istringstream fields(line.substr(6));
    long kilobytes = -1;
    fields >> kilobytes;
    return kilobytes;
  }
  return -1;
}
