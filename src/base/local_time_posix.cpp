/*
 * POSIX local time through the reentrant localtime_r; a failed conversion leaves the tm all zero.
 */
#include "local_time.h"

std::tm LocalTime(std::time_t seconds) {
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
}
