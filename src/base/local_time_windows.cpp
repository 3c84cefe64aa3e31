/*
 * Windows local time through localtime_s, which takes its two arguments in the opposite order.
 */
#include "local_time.h"

std::tm LocalTime(std::time_t seconds) {
  std::tm local{};
  localtime_s(&local, &seconds);
  return local;
}
