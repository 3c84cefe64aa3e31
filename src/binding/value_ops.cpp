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
int BandModeOf(ParamAddress address) {
  const int role = LocateBand(address) & 0xFF;
  return ViewValue(BoundSession().image, address - role);
}

bool InView(ParamAddress address) {
  return address >= 0 && address <= 0xFFFF && ChannelOf(address) < ChannelCount && SlotOf(address) < ViewColumns;
}

// Moves the slot's slider without running its handler.
void MoveSlider(ParamAddress address, double x) {
  TrackBar* slider = PrimaryAs<TrackBar>(address);
  if (!slider) slider = TripleAs<TrackBar>(address, 0);
  if (!slider) return;
  const FlagRaise sync(bindingState.SliderSync);
  slider->SetPosition(static_cast<int>(std::lround(x)));
}

// A band edit's text for kinds 2 to 4; the edit becomes current (frequency) and its band selected.
void ShowBandField(Edit& edit, ValueKind kind, ParamAddress e, double x) {
  edit.SetText(QString::fromStdString(ValueKindText(kind, x).value_or(std::string())));
  if (kind == ValueKind::Frequency)
    if (auto* current = PrimaryAs<Edit>(e)) bindingState.CurrentEdit = current;
  ControlStateOp(&edit, StateAction::SelectBand, EqGroupOfChannel(e));
}

}  // namespace

void ApplyValue(QWidget* control, ValueStep step, ApplyMode mode, double x) {
  auto* data = ControlDataOf(control);
  if (!data) return;
  auto* edit = qobject_cast<Edit*>(control);
  auto* pane = qobject_cast<StatusPane*>(control);
  auto* list = qobject_cast<ComboBox*>(control);
  if (!edit && !pane && !list) return;
  if (list && data->Hint.isEmpty()) return;
  const ValueKind kind = KindOfHint(HintValue(*data));
  if (pane && kind < ValueKind::HighPass) return;  // the panes below the first text kind
  const ParamAddress e = ResolveQSlot(BoundSession().image, data->Tag);
  if (!InView(e)) return;
  const bool commit = mode == ApplyMode::Commit;

  if (kind == ValueKind::ComboItem && list) {
    list->SetItemIndex(static_cast<int>(x));
  } else if ((kind == ValueKind::Frequency || kind == ValueKind::Gain || kind == ValueKind::Q) && edit) {
    if (kind == ValueKind::Q && !commit) x = ViewValue(BoundSession().image, e);  // the Q of the band's current mode
    if (commit) {
      const KindRange range = *ValueKindRange(kind, BandModeOf(e));
      x = std::clamp(Stepped(x, step), double(range.low), double(range.high));
    }
    ShowBandField(*edit, kind, e, x);
  } else if (kind >= ValueKind::HighPass && kind <= ValueKind::SubFilterQ && pane) {
    if (const auto range = ValueKindRange(kind)) x = std::clamp(x, double(range->low), double(range->high));
    pane->SetCaption(QString::fromStdString(ValueKindText(kind, x).value_or(std::string())));
  }

  // Every stored value is a 16-bit parameter; keep a stray number inside what an integer holds.
  x = std::clamp(x, -65536.0, 131072.0);
  const auto v = static_cast<std::int32_t>(std::trunc(x));
  MoveSlider(e, x);
  if (kind <= ValueKind::Q) StoreChange(BoundSession(), e, v);  // kept out of the device side while a transfer runs
  if (commit) {
    if (kind <= ValueKind::Q)
      WriteEqField(BoundSession(), e, v);
    else
      WriteParam(BoundSession(), e, v);
  }
  if ((kind <= ValueKind::LowPass || kind == ValueKind::EffectHighPass || kind == ValueKind::SubFilterQ) &&
      !bindingState.BindingBusy) {
    bindingState.LastChangedAddress = e;
    bindingState.LastChangedValue = v;
    FollowLastChange(e);  // the common band editor shows the band just changed on the page on show
    if (BoundPanel().window) BoundPanel().window->LastChangeMoved();
  }
}

std::string KeepNumberChars(const std::string& text) {
  std::string kept;
  for (const char c : text)
    if (c == '-' || c == '.' || (c >= '0' && c <= '9')) kept += c;
  return kept;
}

void CommitEdit(ValueStep step) {
  Edit* edit = bindingState.CurrentEdit;
  if (!edit || edit == BoundPanel().Example) return;
  const QString lastGood = QString::fromStdString(bindingState.LastGoodText);
  const std::string kept = KeepNumberChars(edit->Text().toStdString());
  double number = 0;
  const auto [end, error] = std::from_chars(kept.data(), kept.data() + kept.size(), number);
  if (kept.empty() || error != std::errc() || end != kept.data() + kept.size()) {
    edit->SetText(lastGood);
    return;
  }
  if (edit->Hint.isEmpty()) {
    ShowMessage(BoundSession().dialogs, "", "error");
    edit->SetText(lastGood);
    return;
  }
  ApplyValue(edit, step, ApplyMode::Commit, TextToIndex(KindOfHint(HintValue(*edit)), number));
  bindingState.LastGoodText = edit->Text().toStdString();
}
