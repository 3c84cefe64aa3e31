#pragma once
// How often each client may try a device password: at most `limit` tries within any `window`; a try
// past that is refused before the password is looked at, so guessing a 4-digit password takes days.

#include <QString>
#include <chrono>
#include <deque>
#include <map>

class PasswordAttempts {
 public:
  using Clock = std::chrono::steady_clock;
  explicit PasswordAttempts(int limit = 5, Clock::duration window = std::chrono::minutes(1))
      : limit_(limit), window_(window) {}

  // Whether the client may try now; a try allowed is counted.
  bool Allow(const QString& client, Clock::time_point now = Clock::now());

 private:
  int limit_;
  Clock::duration window_;
  std::map<QString, std::deque<Clock::time_point>> tries_;  // per client, its tries within the window
};
