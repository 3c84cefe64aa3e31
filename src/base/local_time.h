#pragma once
// The calendar time of this computer's time zone: the C library's thread-safe call for it has another
// name on each system (local_time_posix.cpp, local_time_windows.cpp).

#include <ctime>

std::tm LocalTime(std::time_t seconds);
