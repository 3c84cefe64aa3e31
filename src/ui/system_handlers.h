#pragma once
// The System page and the lock panel: the system password and the user level, the changes of both
// device passwords, the unlock at connection, and the recall and save of the device's presets.

#include <QChar>
#include <functional>
#include <utility>

class BmpButton;
class DeviceSession;
class Edit;
struct PanelState;
struct WindowViews;

class SystemHandlers {
 public:
  SystemHandlers(const WindowViews& views, const PanelState& panel, DeviceSession& session)
      : views_(views), panel_(panel), session_(session) {}

  void DigitsOnlyKeyPressed(Edit& sender, QChar& key);  // digits only: SysPassEdit, PanelPassWordEdit
  void SystemPasswordOkClicked(BmpButton& sender);
  void SystemPasswordChangeKeyPressed(Edit& sender, QChar& key);
  void KeyLockPasswordChangeKeyPressed(Edit& sender, QChar& key);
  void UnlockOkClicked(BmpButton& sender);
  void PresetCommandClicked(BmpButton& sender);  // "Call Equipment Mode", "Save Equipment Mode"
  // Whether the panel lock hides everything but the System page.
  bool PanelLocked() const;
  // The unlock password was right: the lock panel goes and the pages take changes again.
  void LiftPanelLock();
  // Told each time the lock panel is lifted, whoever gave its password; none: nobody is told.
  void OnPanelLockLifted(std::function<void()> told) { lockLifted_ = std::move(told); }

 private:
  const WindowViews& views_;
  const PanelState& panel_;
  DeviceSession& session_;
  std::function<void()> lockLifted_;
};
