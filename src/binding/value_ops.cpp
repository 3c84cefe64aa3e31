#include "value_ops.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "binding_state.h"
#include "flag_raise.h"
#include "combo_box.h"
#include "control_lookup.h"
#include "control_state_op.h"
#include "dialogs.h"
#include "edit.h"
#include "panel_refresh.h"
#include "panel_window.h"
#include "senders.h"
#include "status_pane.h"
#include "track_bar.h"
#include "value_scales.h"

namespace {

double Stepped(double x, ValueStep step) { return step == ValueStep::Up ? x + 1 : step == ValueStep::Down ? x - 1 : x; }

// The band's mode (its role-0 value) for a field address of the band.
int BandModeOf(const ParamImage& image, ParamAddress address) {
  const int role = LocateBand(address).role;
  return ViewValue(image, address - role);
}

bool InView(ParamAddress address) {
  return address >= 0 && address <= 0xFFFF && ChannelOf(address) < ChannelCount && SlotOf(address) < ViewColumns;
}

// Moves the slot's slider without running its handler.
void MoveSlider(PanelState& panel, ParamAddress address, double x) {
  TrackBar* slider = PrimaryAs<TrackBar>(panel.table, address);
  if (!slider) slider = TripleAs<TrackBar>(panel.table, address, 0);
  if (!slider) return;
  const FlagRaise sync(panel.binding.SliderSync);
  slider->SetPosition(static_cast<int>(std::lround(x)));
}

// A band edit's text for kinds 2 to 4; the edit becomes current (frequency) and its band selected.
void ShowBandField(PanelState& panel, Edit& edit, ValueKind kind, ParamAddress e, double x) {
  edit.SetText(QString::fromStdString(ValueKindText(kind, x).value_or(std::string())));
  if (kind == ValueKind::Frequency)
    if (auto* current = PrimaryAs<Edit>(panel.table, e)) panel.binding.CurrentEdit = current;
  ControlStateOp(panel, &edit, StateAction::SelectBand, EqGroupOfChannel(e));
}

}  // namespace

void ApplyValue(PanelState& panel, QWidget* control, ValueStep step, ApplyMode mode, double x) {
  auto* data = ControlDataOf(control);
  if (!data) return;
  auto* edit = qobject_cast<Edit*>(control);
  auto* pane = qobject_cast<StatusPane*>(control);
  auto* list = qobject_cast<ComboBox*>(control);
  if (!edit && !pane && !list) return;
  if (list && !data->Kind) return;
  const ValueKind kind = data->Kind.value_or(ValueKind::None);
  if (pane && kind < ValueKind::HighPass) return;  // the panes below the first text kind
  const ParamAddress e = ResolveQSlot(panel.Session().image, data->Tag);
  if (!InView(e)) return;
  const bool commit = mode == ApplyMode::Commit;

  if (kind == ValueKind::ComboItem && list) {
    list->SetItemIndex(static_cast<int>(x));
  } else if ((kind == ValueKind::Frequency || kind == ValueKind::Gain || kind == ValueKind::Q) && edit) {
    if (kind == ValueKind::Q && !commit) x = ViewValue(panel.Session().image, e);  // the Q of the band's current mode
    if (commit) {
      const KindRange range = *ValueKindRange(kind, BandModeOf(panel.Session().image, e));
      x = std::clamp(Stepped(x, step), double(range.low), double(range.high));
    }
    ShowBandField(panel, *edit, kind, e, x);
  } else if (kind >= ValueKind::HighPass && kind <= ValueKind::SubFilterQ && pane) {
    if (const auto range = ValueKindRange(kind)) x = std::clamp(x, double(range->low), double(range->high));
    pane->SetCaption(QString::fromStdString(ValueKindText(kind, x).value_or(std::string())));
  }

  // Every stored value is a 16-bit parameter; keep a stray number inside what an integer holds.
  x = std::clamp(x, -65536.0, 131072.0);
  const auto v = static_cast<std::int32_t>(std::trunc(x));
  MoveSlider(panel, e, x);
  if (kind <= ValueKind::Q) StoreChange(panel.Session(), e, v);  // kept out of the device side while a transfer runs
  if (commit) {
    if (kind <= ValueKind::Q)
      WriteEqField(panel.Session(), e, v);
    else
      WriteParam(panel.Session(), e, v);
  }
  if ((kind <= ValueKind::LowPass || kind == ValueKind::EffectHighPass || kind == ValueKind::SubFilterQ) &&
      !panel.binding.BindingBusy) {
    panel.binding.LastChangedAddress = e;
    panel.binding.LastChangedValue = v;
    FollowLastChange(panel, e);  // the common band editor shows the band just changed on the page on show
    if (panel.Bound().window) panel.Bound().window->LastChangeMoved();
  }
}

std::string KeepNumberChars(const std::string& text) {
  std::string kept;
  for (const char c : text)
    if (c == '-' || c == '.' || (c >= '0' && c <= '9')) kept += c;
  return kept;
}

void CommitEdit(PanelState& panel, ValueStep step) {
  Edit* edit = panel.binding.CurrentEdit;
  if (!edit) return;
  const QString lastGood = QString::fromStdString(panel.binding.LastGoodText);
  const std::string kept = KeepNumberChars(edit->Text().toStdString());
  double number = 0;
  const auto [end, error] = std::from_chars(kept.data(), kept.data() + kept.size(), number);
  if (kept.empty() || error != std::errc() || end != kept.data() + kept.size()) {
    edit->SetText(lastGood);
    return;
  }
  if (!edit->Kind) {
    ShowMessage(panel.Session().dialogs, "", "error");
    edit->SetText(lastGood);
    return;
  }
  ApplyValue(panel, edit, step, ApplyMode::Commit, TextToIndex(*edit->Kind, number));
  panel.binding.LastGoodText = edit->Text().toStdString();
}
