/*
 * Checks that AnsweredPortFirst moves the port where the device last answered to the front,
 * keeping the other ports in listed order, and returns the list unchanged when no port answered or
 * the answering one is no longer listed.
 */
#include "port_order.h"

#include <gtest/gtest.h>

namespace {

TEST(PortOrder, TheDeviceIsLookedForFirstWhereItLastAnswered) {
  using Ports = std::vector<std::string>;
  const Ports listed{"/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyUSB1"};
  struct Case {
    const char* name;
    std::string answered;
    Ports order;
  };
  const Case cases[] = {
      {"never answered", "", listed},
      {"answered on a later port", "/dev/ttyUSB1", {"/dev/ttyUSB1", "/dev/ttyS0", "/dev/ttyUSB0"}},
      {"answered on the first port", "/dev/ttyS0", listed},
      {"answered on a port no longer listed", "/dev/ttyACM0", listed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AnsweredPortFirst(listed, c.answered), c.order);
  }
}

}  // namespace
