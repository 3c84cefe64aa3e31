#include "password_attempts.h"

bool PasswordAttempts::Allow(const QString& client, Clock::time_point now) {
  // Tries older than the window are forgotten, and with them every client that made none since.
  for (auto entry = tries_.begin(); entry != tries_.end();) {
    std::deque<Clock::time_point>& times = entry->second;
    while (!times.empty() && now - times.front() >= window_) times.pop_front();
    entry = times.empty() ? tries_.erase(entry) : std::next(entry);
  }
  std::deque<Clock::time_point>& times = tries_[client];
  if (static_cast<int>(times.size()) >= limit_) return false;
  times.push_back(now);
  return true;
}
