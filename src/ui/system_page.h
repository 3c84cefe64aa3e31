#pragma once
// Builds the System page: the system password and user level, the key lock and its password, the
// device presets, the volume limits, the mode-file library and the device identity; and the lock
// panel FirstCheckGrop, which lies on the main window itself and is hidden until the lock engages.

#include <vector>

#include "page_rows.h"

class BmpButton;
class ComboBox;
class Edit;
class Label;
class Panel;
class QWidget;
class TabSheet;
class ValueList;
struct ControlHandlers;

// The three fields of a password change: the old password, the new one, the new one again.
struct PasswordChangeView {
  Edit* old = nullptr;
  Edit* fresh = nullptr;
  Edit* again = nullptr;
};

struct SystemPageView {
  Edit* SysPassEdit = nullptr;
  BmpButton* RzBmpButton118 = nullptr;  // the system password's "OK"
  Panel* SysUserMangerGrop = nullptr;
  PasswordChangeView systemPassword;
  PasswordChangeView keyLockPassword;
  std::vector<RowView> rows;  // the user level, the key lock and the start and limit volumes
  ComboBox* SysModeBox = nullptr;
  Edit* PresetModeEdit = nullptr;
  Label* CurrentModeLabel = nullptr;
  BmpButton* RzBmpButton121 = nullptr;  // "Call Equipment Mode"
  BmpButton* RzBmpButton138 = nullptr;  // "Save Equipment Mode"
  Edit* FileEdit = nullptr;
  BmpButton* RzBmpButton120 = nullptr;  // "Save date in PC"
  BmpButton* RzBmpButton119 = nullptr;  // "Upload date to Equipment"
  BmpButton* PrintSheetButton = nullptr;
  ValueList* ValueListEditor1 = nullptr;
  Label* DeviceIDLabel = nullptr;
};

struct LockPanelView {
  Panel* FirstCheckGrop = nullptr;
  Edit* PanelPassWordEdit = nullptr;
  BmpButton* RzBmpButton4 = nullptr;  // "OK"
};

// The height of the System page's bottom strip, where the lock panel appears.
inline constexpr int LockStripHeight = 56;

SystemPageView BuildSystemPage(TabSheet& sheet, const ControlHandlers& handlers);
LockPanelView BuildLockPanel(QWidget* form, const ControlHandlers& handlers);
