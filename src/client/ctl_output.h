#pragma once
// Where dsp-ctl's commands write: what they were asked for on stdout (a value, a list, a change
// seen), one line at a time; messages (progress, refusals, mistakes) on stderr, each line starting
// with "dsp-ctl: ". A test gives its own.

#include <QString>

class CtlOutput {
 public:
  virtual ~CtlOutput() = default;
  virtual void Print(const QString& line) = 0;
  // A message of several lines is said on one, joined with "; ".
  virtual void Say(const QString& message) = 0;
};

// stdout and stderr, each line flushed as it is written, so that a pipe reading `watch` sees every
// change at once.
class ConsoleOutput : public CtlOutput {
 public:
  void Print(const QString& line) override;
  void Say(const QString& message) override;
};
