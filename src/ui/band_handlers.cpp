// The handlers of the equaliser band controls: the band edits (click, keys, leaving), the wheel, the
// spin buttons, the band gain sliders and the common band editor's, the mode boxes and images, and
// the band numbers. The keys, the wheel and the spin buttons act on the current band edit.

#include "band_handlers.h"

#include <cstdlib>

#include "binding_state.h"
#include "flag_raise.h"
#include "combo_box.h"
#include "control_lookup.h"
#include "control_state_op.h"
#include "device_session.h"
#include "edit.h"
#include "image.h"
#include "label.h"
#include "panel_window.h"
#include "send_state.h"
#include "senders.h"
#include "spin_buttons.h"
#include "system_handlers.h"
#include "track_bar.h"
#include "value_ops.h"

namespace {

// A band edit of the table: its own address leads back to it (a Q edit through its shelving Q).
bool IsBandEdit(const ControlTable& table, const Edit& edit) { return PrimaryAs<Edit>(table, edit.Tag) == &edit; }

}  // namespace

void BandHandlers::BandEditClicked(Edit& sender) {
  Edit* edit = PrimaryAs<Edit>(panel_.table, sender.Tag);
  if (!edit) return;
  panel_.binding.WheelArmed = 1;
  panel_.binding.CurrentEdit = edit;
  edit->setFocus();
  panel_.binding.LastGoodText = edit->Text().toStdString();
  // The value is applied again, which writes its text in the scale's form and selects its band,
  // but nothing is sent.
  const FlagRaise suppressed(session_.send.SendSuppressed);
  CommitEdit(panel_, ValueStep::None);
}

void BandHandlers::BandEditKeyPressed(Edit& sender, QChar& key) {
  panel_.binding.CurrentEdit = &sender;
  const char16_t c = key.unicode();
  const bool kept = c == 8 || c == 13 || c == u'-' || c == u'.' || (c >= u'0' && c <= u'9');
  if (!kept) {
    key = QChar();
    return;
  }
  if (c == 13) BandEditLeft(sender);
}

void BandHandlers::BandEditKeyDown(Edit& sender, int key) {
  // The arrows step the edit they are typed into, wherever the last change was made.
  if (IsBandEdit(panel_.table, sender)) panel_.binding.CurrentEdit = &sender;
  Edit* current = panel_.binding.CurrentEdit;
  if (!current || !current->isEnabled() || system_.PanelLocked()) return;
  if (key == Qt::Key_Up || key == Qt::Key_Right)
    CommitEdit(panel_, ValueStep::Up);
  else if (key == Qt::Key_Down || key == Qt::Key_Left)
    CommitEdit(panel_, ValueStep::Down);
}

void BandHandlers::BandEditLeft(Edit&) {
  Edit* current = panel_.binding.CurrentEdit;
  if (!current) return;
  if (current->Text().isEmpty())
    current->SetText(QString::fromStdString(panel_.binding.LastGoodText));
  else
    CommitEdit(panel_, ValueStep::None);
}

bool BandHandlers::WheelTurned(int delta) {
  if (panel_.binding.WheelArmed != 1) return false;
  // With no band edit current the turn is counted and steps nothing.
  Edit* current = panel_.binding.CurrentEdit;
  if ((current && !current->isEnabled()) || system_.PanelLocked()) {
    wheel_.Clear();
    return true;
  }
  const int notches = wheel_.Add(delta);
  for (int i = 0; i < std::abs(notches); ++i) CommitEdit(panel_, notches > 0 ? ValueStep::Up : ValueStep::Down);
  return true;
}

namespace {

void Spin(PanelState& panel, SpinButtons& sender, ValueStep step) {
  QWidget* control = CellOf(panel.table.PrimaryControls, sender.Tag);
  if (auto* edit = qobject_cast<Edit*>(control)) {
    panel.binding.CurrentEdit = edit;
    edit->setFocus();
    CommitEdit(panel, step);
  } else if (auto* slider = qobject_cast<TrackBar*>(control)) {
    // The slider's own change handler applies and writes the new position.
    slider->SetPosition(slider->Position() + (step == ValueStep::Up ? 1 : -1));
  }
}

}  // namespace

void BandHandlers::SpinUpClicked(SpinButtons& sender) { Spin(panel_, sender, ValueStep::Up); }

void BandHandlers::SpinDownClicked(SpinButtons& sender) { Spin(panel_, sender, ValueStep::Down); }

void BandHandlers::BandSliderMoved(TrackBar& sender) {
  if (panel_.binding.SliderSync) return;
  auto* edit = PrimaryAs<Edit>(panel_.table, sender.Tag);
  if (!edit) return;
  panel_.binding.CurrentEdit = edit;
  ApplyValue(panel_, edit, ValueStep::None, ApplyMode::Commit, sender.Position());
}

void BandHandlers::BandModeChosen(ComboBox& sender) {
  const int mode = sender.ItemIndex();
  if (mode < 0 || mode > 2) return;  // no mode chosen: nothing to show, store or send
  const ParamAddress address = sender.Tag;
  if (auto* image = TripleAs<Image>(panel_.table, address, mode))
    ControlStateOp(panel_, image, StateAction::ShowModeImages);
  if (session_.send.SendSuppressed) return;  // a refresh only shows the mode
  WriteEqField(session_, address, mode);
  // The Q edit shows the Q kept for the new mode, without sending it.
  const ParamAddress q = address + (mode == 0 ? 3 : 4);
  if (auto* qEdit = PrimaryAs<Edit>(panel_.table, q)) {
    panel_.binding.CurrentEdit = qEdit;
    ApplyValue(panel_, qEdit, ValueStep::None, ApplyMode::ShowOnly,
               session_.image.ViewTable[static_cast<std::size_t>(ChannelOf(q))][static_cast<std::size_t>(SlotOf(q))]);
  }
  panel_.binding.LastChangedAddress = address;
  panel_.binding.LastChangedValue = mode;
  window_.LastChangeMoved();
}

void BandHandlers::BandModeImageClicked(Image& sender) {
  auto* box = PrimaryAs<ComboBox>(panel_.table, sender.Tag);
  if (!box) return;
  box->SetItemIndex(sender.Number);
  BandModeChosen(*box);
}

void BandHandlers::BandNumberClicked(Label& sender) {
  const int band = sender.Caption().toInt();
  const ParamAddress address = (sender.Tag << 8) + BandRoleCount * (band - 1) + sender.Number;
  auto* edit = PrimaryAs<Edit>(panel_.table, address);
  if (edit && edit->isEnabled()) BandEditClicked(*edit);
}
