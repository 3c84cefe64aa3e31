// The handlers of the System page and of the lock panel: the system password and the user level, the
// changes of both device passwords, the unlock at connection, and the recall and save of the device's
// presets. The passwords are the device's: they arrive with the download, are compared with what the
// user types and are written back to the device; the panel keeps none of its own.

#include "system_handlers.h"

#include <algorithm>
#include <string>

#include "binding_state.h"
#include "bmp_button.h"
#include "combo_box.h"
#include "control_table.h"
#include "device_session.h"
#include "dialogs.h"
#include "edit.h"
#include "link_session.h"
#include "window_captions.h"
#include "window_views.h"
#include "page_control.h"
#include "panel_tables.h"
#include "param_image.h"
#include "send_state.h"
#include "senders.h"
#include "system_addresses.h"
#include "value_list.h"

namespace {

constexpr QChar Backspace(8), Enter(13);

bool Connected(DeviceSession& session) { return session.send.LinkState == LinkState::Connected; }

// The user level as last stored: 0 "User", 1 "Administrators".
int UserLevel(DeviceSession& session) {
  const ParamAddress level = SystemRadioRows()[0].address;
  return session.image.ViewTable[ChannelOf(level)][SlotOf(level)];
}

bool IsDigit(QChar ch) { return ch >= QLatin1Char('0') && ch <= QLatin1Char('9'); }

bool AllDigits(const QString& text) { return std::all_of(text.begin(), text.end(), IsDigit); }

// Only Backspace, Enter and the digits reach a password field.
void KeepDigitKeys(QChar& key) {
  if (key != Backspace && key != Enter && !IsDigit(key)) key = QChar();
}

void SetEnabled(QWidget* widget, bool enabled) {
  if (widget) widget->setEnabled(enabled);
}

// Back to the start of a change: the new fields disabled and all three empty.
void ResetPasswordChange(const PasswordChangeView& f) {
  for (Edit* field : {f.fresh, f.again}) field->setEnabled(false);
  for (Edit* field : {f.fresh, f.again, f.old}) field->clear();
}

// The device takes the new password as a digit string; only a password that went out replaces the
// one the panel compares with.
void CommitPassword(DeviceSession& session, const PasswordChangeFields& change, const QString& password) {
  if (!AllDigits(password)) {
    ShowMessage(session.dialogs, PromptCaption,
                QT_TRANSLATE_NOOP("Panel", "Password not changed: a password holds only the digits 0 to 9."));
    return;
  }
  const std::string digits = password.toStdString();
  if (WriteText(session, change.address, digits) != SendResult::Sent) {
    ShowMessage(session.dialogs, PromptCaption,
                QT_TRANSLATE_NOOP("Panel", "Password not changed: it could not be sent to the device."));
    return;
  }
  session.image.*change.stored = digits;
  // The fields empty themselves after a change either way; the user is told this one went out.
  ShowMessage(session.dialogs, PromptCaption, change.changed);
}

// One key press in any of a password change's three fields. The key has not reached its field yet,
// so every step sees the texts as they were before it: after the last digit of an entry one more key
// (Enter, say) opens the next field or completes the change.
void ChangePassword(DeviceSession& session, const PasswordChangeView& f, const PasswordChangeFields& change,
                    QChar& key) {
  KeepDigitKeys(key);
  if (!f.old || !f.fresh || !f.again) return;
  const QString stored = QString::fromStdString(session.image.*change.stored);
  if (f.old->Text() != stored || stored.size() != change.length || !Connected(session)) return;
  f.fresh->setEnabled(true);
  if (f.fresh->Text().size() == change.length) f.again->setEnabled(true);
  if (f.fresh->Text().size() != change.length || f.again->Text().size() != change.length) return;
  if (f.fresh->Text() != stored && f.fresh->Text() == f.again->Text())
    CommitPassword(session, change, f.fresh->Text());
  else if (f.fresh->Text() != f.again->Text())
    ShowMessage(session.dialogs, PromptCaption, QT_TRANSLATE_NOOP("Panel", "Password different!"));
  ResetPasswordChange(f);
  key = QChar();  // the key that ended the change goes into none of the emptied fields
}

// A preset name as the user reads it in a question: the device pads names with blanks, which would
// stand between the name and its question mark. What goes to the device keeps them.
QString WithoutTrailingBlanks(QString text) {
  while (text.endsWith(QLatin1Char(' '))) text.chop(1);
  return text;
}

// The preset name as the device keeps it: one byte a character, printable ASCII (others become "?",
// as a received name shows them).
std::string PresetNameBytes(const QString& text) {
  std::string bytes;
  for (const QChar ch : text)
    bytes += ch.unicode() >= 0x20 && ch.unicode() < 0x7F ? static_cast<char>(ch.unicode()) : '?';
  return bytes;
}

}  // namespace

bool SystemHandlers::PanelLocked() const {
  const QWidget* lock = panel_.Bound().FirstCheckGrop;
  return lock && lock->isVisible();
}

void SystemHandlers::DigitsOnlyKeyPressed(Edit&, QChar& key) { KeepDigitKeys(key); }

void SystemHandlers::SystemPasswordOkClicked(BmpButton&) {
  Edit* field = views_.systemPage.SysPassEdit;
  if (!field) return;
  const QString typed = field->Text();
  field->clear();
  const QString stored = QString::fromStdString(session_.image.SystemPassword);
  if (typed != stored || typed.size() != SystemPasswordChange.length) {
    ShowMessage(session_.dialogs, PromptCaption, QT_TRANSLATE_NOOP("Panel", "Password error"));
    return;
  }
  if (!Connected(session_)) return;
  // The user level may now be chosen once; the device is told the password was given.
  SetEnabled(panel_.Bound().SysUserMangerGrop, true);
  WriteText(session_, SystemPasswordAddress, typed.toStdString());
}

void SystemHandlers::SystemPasswordChangeKeyPressed(Edit&, QChar& key) {
  ChangePassword(session_, views_.systemPage.systemPassword, SystemPasswordChange, key);
}

void SystemHandlers::KeyLockPasswordChangeKeyPressed(Edit&, QChar& key) {
  ChangePassword(session_, views_.systemPage.keyLockPassword, KeyLockPasswordChange, key);
}

void SystemHandlers::UnlockOkClicked(BmpButton&) {
  auto* field = panel_.Bound().PanelPassWordEdit;
  if (!field) return;
  const QString typed = field->Text();
  field->clear();
  const QString stored = QString::fromStdString(session_.image.PanelPassword);
  if (typed != stored || stored.size() != KeyLockPasswordChange.length) return;
  LiftPanelLock();
  ShowMessage(session_.dialogs, ApplicationTitle, QT_TRANSLATE_NOOP("Panel", "Unlock Success"));
}

void SystemHandlers::LiftPanelLock() {
  if (panel_.Bound().FirstCheckGrop) panel_.Bound().FirstCheckGrop->hide();
  SetEnabled(panel_.Bound().TopTileGrop, true);
  SetEnabled(panel_.Bound().FormPageItem, true);
  if (lockLifted_) lockLifted_();
}

void SystemHandlers::PresetCommandClicked(BmpButton& sender) {
  ComboBox* presets = panel_.Bound().SysModeBox;
  const int slot = presets ? presets->ItemIndex() : -1;
  // A preset number the device reported outside 1..15 leaves the list without a choice: there is
  // nothing to recall or save then.
  const bool chosen = slot >= 0 && slot < PresetSlotCount;
  if (&sender == views_.systemPage.RzBmpButton121) {
    if (!chosen) return;
    const std::string question = "Load to " + WithoutTrailingBlanks(presets->itemText(slot)).toStdString() + "?";
    if (session_.dialogs && session_.dialogs->Show(PromptCaption, question, DialogButtons::YesNo) == DialogAnswer::Yes)
      WriteParam(session_, PresetRecallAddress, slot);
    return;
  }
  if (UserLevel(session_) != 1) {
    ShowMessage(session_.dialogs, PromptCaption, QT_TRANSLATE_NOOP("Panel", "User mode can not save operation!"));
    return;
  }
  if (!chosen) return;
  if (!Connected(session_)) {
    ShowMessage(session_.dialogs, PromptCaption,
                QT_TRANSLATE_NOOP("Panel", "The device is not connected or busy: nothing was saved."));
    return;
  }
  const QString name = panel_.Bound().PresetModeEdit ? panel_.Bound().PresetModeEdit->Text() : QString();
  const std::string question =
      "Save Mode to  " + std::to_string(slot + 1) + "-" + WithoutTrailingBlanks(name).toStdString() + "?";
  if (!session_.dialogs || session_.dialogs->Show(PromptCaption, question, DialogButtons::YesNo) != DialogAnswer::Yes)
    return;
  StartPresetSave(session_, slot, PresetNameBytes(name));
}
