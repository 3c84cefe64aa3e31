/*
 * A helper that shows an OK-only message through the given dialogs and does nothing when none are
 * given.
 */
#include "dialogs.h"

void ShowMessage(Dialogs* dialogs, const std::string& caption, const std::string& text) {
  if (dialogs) dialogs->Show(caption, text, DialogButtons::Ok);
}
