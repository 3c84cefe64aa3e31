// The main window's side of the link: the Connect/Disconnect pair, the status texts, the preset list
// and the panel follow the link session through these.

#include "bmp_button.h"
#include "combo_box.h"
#include "control_state_op.h"
#include "control_table.h"
#include "device_session.h"
#include "label.h"
#include "link_session.h"
#include "language.h"
#include "link_texts.h"
#include "main_window.h"
#include "panel_refresh.h"
#include "param_image.h"

void MainWindow::SelectLinkButton(bool connect) {
  // The pressed button of the pair shows its lit look, the other its off look.
  ControlStateOp(state_.panel, connect ? bound_.LinkBtn : bound_.UnLinkBtn, StateAction::SelectLinkButton);
}

// The device's values replace the window's: the edits made before can no longer be undone.
void MainWindow::ImageReloaded() {
  RefreshPanel(state_.panel, 20);
  history_.Clear();
}

void MainWindow::ShowMainWindow() {
  show();
  raise();
}

void MainWindow::RebuildPresetList() {
  if (auto* presets = bound_.SysModeBox) ShowPresetNames(state_.panel, presets->ItemIndex());
}

void MainWindow::ShowLinkTexts() {
  Label* label = views_.pageBar.linkLabel;
  label->SetCaption(Tr(PanelContext, session_.texts.LinkLabel));
  label->SetFontColor(QColor(static_cast<QRgb>(session_.texts.LinkLabelColor)));
  if (!session_.texts.DeviceIDLabel.empty())
    views_.systemPage.DeviceIDLabel->SetCaption(QString::fromStdString(session_.texts.DeviceIDLabel));
}
