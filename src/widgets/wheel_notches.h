#pragma once
// Turns of the mouse wheel counted in whole notches: a mouse reports 120 per notch, a touchpad
// a few units at a time, and each gets one step per notch's worth of turn.

class WheelNotches {
 public:
  static constexpr int Notch = 120;

  // Adds a turn (positive away from the user) and returns the whole notches it completes, keeping
  // the rest for the next turn.
  int Add(int delta) {
    rest_ += delta;
    const int notches = rest_ / Notch;
    rest_ -= notches * Notch;
    return notches;
  }
  void Clear() { rest_ = 0; }

 private:
  int rest_ = 0;
};
