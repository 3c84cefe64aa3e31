#pragma once
// The re-entry flags (BindingBusy, SliderSync, SendSuppressed) are raised for the length of a scope:
// FlagRaise sets the flag and puts back what it held before when the scope is left, by any way out.
// Nested raises thus end as they began, and an early return or an exception leaves none set.

#include <utility>

class [[nodiscard]] FlagRaise {
 public:
  explicit FlagRaise(bool& flag) : flag_(flag), previous_(std::exchange(flag, true)) {}
  ~FlagRaise() { flag_ = previous_; }
  FlagRaise(const FlagRaise&) = delete;
  FlagRaise& operator=(const FlagRaise&) = delete;

 private:
  bool& flag_;
  bool previous_;
};
