#pragma once
// Message boxes and short pauses, behind one small interface so that nothing in a test ever blocks
// on a modal dialog. The window's program hands the Qt implementation to what it drives; tests hand
// over a scripted fake.

#include <string>

enum class DialogButtons { Ok, OkCancel, YesNo };
enum class DialogAnswer { Ok, Cancel, Yes, No };

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual DialogAnswer Show(const std::string& caption, const std::string& text, DialogButtons buttons) = 0;
  // A short blocking pause (a few milliseconds) that keeps the window painting.
  virtual void Pause(int milliseconds) = 0;
};

// Shows a message with an OK button; does nothing without dialogs (null).
void ShowMessage(Dialogs* dialogs, const std::string& caption, const std::string& text);
