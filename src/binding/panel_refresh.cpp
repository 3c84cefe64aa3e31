#include "panel_refresh.h"

#include <array>
#include <optional>

#include "binding_state.h"
#include "bmp_button.h"
#include "combo_box.h"
#include "control_lookup.h"
#include "control_state_op.h"
#include "decimal_format.h"
#include "edit.h"
#include "flag_raise.h"
#include "graph_state.h"
#include "image.h"
#include "label.h"
#include "language.h"
#include "link_session.h"
#include "page_control.h"
#include "panel_tables.h"
#include "panel_window.h"
#include "send_state.h"
#include "senders.h"
#include "spin_buttons.h"
#include "system_addresses.h"
#include "track_bar.h"
#include "value_ops.h"
#include "value_scales.h"

namespace {

constexpr int AllChannels = 20;

// A slider shows the slot's value and its change handler runs, also when the position stays, so
// that what it shows is what the image holds (a value past its end is clamped and stored so).
void ShowOnSlider(TrackBar& slider, std::int32_t value) {
  const int before = slider.Position();
  slider.SetPosition(value);
  if (slider.Position() == before && slider.OnChange) slider.OnChange(slider);
}

void ShowOnButton(PanelState& panel, BmpButton& button, ParamAddress address, std::int32_t value, PanelWindow& window) {
  const PanelControls& p = panel.Bound();
  if (address == MakeAddress(0, 0)) return;  // the Auto/Manual pair is redone after the slots
  if (address == MakeAddress(0, 1)) {
    ControlStateOp(panel, value == 0 ? p.SingModeBtn : p.DiscoModeBtn, StateAction::SelectSingDisco);
    return;
  }
  if (button.Width() == RadioButtonWidth) {
    window.ChooseRadio(address, value);
    return;
  }
  // The state handlers flip the state, so it is set to the opposite of the value first.
  button.On = value == 0;
  if (button.Width() == PhaseButtonWidth)
    window.PhaseButtonClicked(button);
  else if (!p.MusEQAllpassBtn || button.Caption() != p.MusEQAllpassBtn->Caption())
    window.ToggleButtonClicked(button);
}

void ShowSlot(PanelState& panel, ParamAddress address, PanelWindow& window) {
  const std::int32_t value = ViewValue(panel.Session().image, address);
  QWidget* control = CellOf(panel.table.PrimaryControls, address);
  if (auto* slider = qobject_cast<TrackBar*>(control)) {
    ShowOnSlider(*slider, value);
  } else if (auto* button = qobject_cast<BmpButton*>(control)) {
    ShowOnButton(panel, *button, address, value, window);
  } else if (auto* list = qobject_cast<ComboBox*>(control)) {
    list->SetItemIndex(value % 10);
    if (TripleAs<Image>(panel.table, address, 0)) window.BandModeChosen(*list);
  } else if (auto* edit = qobject_cast<Edit*>(control); edit && edit != panel.Bound().Example) {
    ApplyValue(panel, edit, ValueStep::None, ApplyMode::ShowOnly, value);
  }
}

void SetEnabled(QWidget* widget, bool enabled) {
  if (widget) widget->setEnabled(enabled);
}

void RefreshSystemGroups(const PanelState& panel) {
  const bool administrator = panel.Session().image.ViewTable[9][12] != 0;
  SetEnabled(panel.Bound().SysUserMangerGrop, false);
  SetEnabled(panel.Bound().SignRzGroup, administrator);
  SetEnabled(panel.Bound().RzBmpButton138, administrator);
}

void RefreshPresetList(PanelState& panel, int current, PanelWindow& window) {
  ShowPresetNames(panel, current);
  if (ComboBox* presets = panel.Bound().SysModeBox) window.PresetListChosen(*presets);
}

// The key lock engages at the first refresh after a Connect that finds it on: the System page with
// the lock panel, the page bar and the pages disabled until the unlock password.
void EngagePanelLock(PanelState& panel, PanelWindow& window) {
  if (panel.Session().link.FirstRefreshStage != 1 || panel.Session().image.ViewTable[9][13] != 1) return;
  panel.Session().link.FirstRefreshStage = 2;
  const PanelControls& p = panel.Bound();
  if (p.FirstCheckGrop) p.FirstCheckGrop->setVisible(true);
  if (BmpButton* system = panel.table.PageButtons[SystemPage]) window.PageButtonClicked(*system);
  SetEnabled(p.TopTileGrop, false);
  if (p.PanelPassWordEdit) p.PanelPassWordEdit->setFocus();
  SetEnabled(p.FormPageItem, false);
}

}  // namespace

void ShowPresetNames(PanelState& panel, int index) {
  ComboBox* presets = panel.Bound().SysModeBox;
  if (!presets) return;
  QStringList items;
  for (int k = 1; k <= PresetSlotCount; ++k)
    items << QString::number(k) + QLatin1Char('-') +
                 QString::fromStdString(panel.Session().image.PresetNames[static_cast<std::size_t>(k - 1)]);
  presets->SetItems(items);
  presets->SetItemIndex(index);
}

namespace {

// Shows the rebuilt view on the controls of the channels asked for, and returns the device's
// current preset. The controls' handlers see the binding busy: they record no change and draw nothing.
int ShowView(PanelState& panel, int which, PanelWindow* window) {
  const FlagRaise busy(panel.binding.BindingBusy);
  Edit* current = panel.binding.CurrentEdit;
  DeviceSession& session = panel.Session();
  RebuildView(session.image, session.image.ActiveBank);
  session.image.ActiveBank = session.image.ViewTable[0][1];
  if (which == 2) which = 1;
  if (window) {
    for (int c = 0; c <= 9; ++c) {
      if (which != c && which != AllChannels) continue;
      for (int j = 0; j < ChannelParamCount[c]; ++j) ShowSlot(panel, MakeAddress(c, j), *window);
    }
    // Showing a frequency edit makes it current; the keys must keep acting where the user left them.
    panel.binding.CurrentEdit = current;
    const PanelControls& p = panel.Bound();
    if (BmpButton* mode = session.image.ViewTable[0][0] == 0 ? p.AutoModeBtn : p.ManulModeBtn)
      window->AutoManualClicked(*mode);
  }
  RebindEqPassButton(panel);
  RefreshSystemGroups(panel);
  const int currentPreset = session.image.DeviceTable[9][2];
  if (window) RefreshPresetList(panel, currentPreset, *window);
  // The band changed last when it is on the page on show; otherwise (after a download, say) the
  // page's selected band.
  if (!FollowLastChange(panel, panel.binding.LastChangedAddress)) ShowSelectedBandInEditor(panel);
  return currentPreset;
}

// The view shown and the graph drawn, with every write the controls make kept in the image.
int ShowViewUnsent(PanelState& panel, int which, PanelWindow* window) {
  const FlagRaise suppressed(panel.Session().send.SendSuppressed);
  const int currentPreset = ShowView(panel, which, window);
  if (window) window->DrawGraph(AllGraphBands, ChannelOf(panel.binding.CurrentPageAddress));
  return currentPreset;
}

}  // namespace

void ShowBandEditorTitle(PanelState& panel) {
  Label* title = panel.Bound().COMEQlabel;
  if (!title) return;
  const QString prefix = Tr(PanelContext, BandEditorTitlePrefix);
  const int band = panel.binding.EditorBand;
  title->SetCaption(band > 0 ? prefix + QString::number(band) : prefix);
}

void ShowCurrentMode(PanelState& panel, int preset) {
  if (Label* label = panel.Bound().CurrentModeLabel)
    label->SetCaption(Tr(PanelContext, QT_TRANSLATE_NOOP("Panel", "（Current Mode：%1 ）")).arg(preset + 1));
}

void RefreshPanel(PanelState& panel, int which) {
  PanelWindow* window = panel.Bound().window;
  const int currentPreset = ShowViewUnsent(panel, which, window);
  ShowCurrentMode(panel, currentPreset);
  if (window) EngagePanelLock(panel, *window);
}

void RebindEqPassButton(PanelState& panel) {
  BmpButton* pass = panel.Bound().MusEQAllpassBtn;
  const int channel = ChannelOf(panel.binding.CurrentPageAddress);
  if (!pass || channel >= EqChannelCount || EqBandCount[static_cast<std::size_t>(channel)] == 0) return;
  const ParamAddress a = EqPassAddress(channel);
  pass->Tag = a;
  pass->On = ViewValue(panel.Session().image, a) == 0;
  const int state = ControlStateOp(panel, pass, StateAction::ToggleButton);
  panel.binding.EqPassState[static_cast<std::size_t>(channel)] = state;
  if (panel.Bound().EQPassLabel) panel.Bound().EQPassLabel->setVisible(state != 0);
}

namespace {

// The band whose field the address is, when it is a band of the page on show: its first slot and
// its index; nullopt for anything else (a filter, another page's band, no band at all).
struct BandOnShow {
  ParamAddress first;
  int band;
  int role;
};
std::optional<BandOnShow> BandOfPageOnShow(const PanelState& panel, ParamAddress address) {
  if (ChannelOf(address) != ChannelOf(panel.binding.CurrentPageAddress)) return std::nullopt;
  const BandLocation located = LocateBand(address);
  const int band = located.band, role = located.role;
  if (located == NoGraphBand || located == NotAnEqSlot || role > 4) return std::nullopt;
  if (ChannelOf(address) >= EqChannelCount || band >= EqBandCount[static_cast<std::size_t>(ChannelOf(address))])
    return std::nullopt;
  return BandOnShow{address - role, band, role};
}

void BindBandEditor(PanelState& panel, int band, const std::array<ParamAddress, 3>& fields) {
  const PanelControls& p = panel.Bound();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (p.BandEditorSliders[i]) p.BandEditorSliders[i]->Tag = fields[i];
    if (p.BandEditorSpins[i]) p.BandEditorSpins[i]->Tag = fields[i];
  }
  panel.binding.EditorBand = band + 1;
  ShowBandEditorTitle(panel);
  ShowBandEditorValues(panel);
}

// No band to edit (the System page): the editor is unbound, empty and disabled.
void ClearBandEditor(PanelState& panel) {
  const PanelControls& p = panel.Bound();
  for (std::size_t i = 0; i < BandEditorColumns.size(); ++i) {
    if (p.BandEditorSliders[i]) p.BandEditorSliders[i]->Tag = 0;
    if (p.BandEditorSpins[i]) p.BandEditorSpins[i]->Tag = 0;
    if (p.BandEditorEdits[i]) p.BandEditorEdits[i]->SetText(QString());
  }
  panel.binding.EditorBand = 0;
  ShowBandEditorTitle(panel);
  if (p.EQCotrolGrop) p.EQCotrolGrop->setEnabled(false);
}

}  // namespace

bool FollowLastChange(PanelState& panel, ParamAddress address) {
  const std::optional<BandOnShow> changed = BandOfPageOnShow(panel, address);
  if (!changed) return false;
  if (changed->role == 0) {  // a mode: the editor keeps its band, whose values may have changed
    ShowBandEditorValues(panel);
    return true;
  }
  // A changed Q is the one shown; after a frequency or gain the Q of the band's current mode.
  const ParamAddress q = changed->role >= 3 ? address : ResolveQSlot(panel.Session().image, changed->first + 3);
  if (SlotOf(q) >= ViewColumns) return false;
  BindBandEditor(panel, changed->band, {changed->first + 1, changed->first + 2, q});
  return true;
}

void ShowSelectedBandInEditor(PanelState& panel) {
  const int page = SlotOf(panel.binding.CurrentPageAddress);
  const int channel = ChannelOf(panel.binding.CurrentPageAddress);
  if (page >= EqGroupCount || channel >= EqChannelCount || EqBandCount[static_cast<std::size_t>(channel)] == 0) {
    ClearBandEditor(panel);
    return;
  }
  int band = panel.binding.SelectedBand[static_cast<std::size_t>(page)];
  if (band < 0 || band >= EqBandCount[static_cast<std::size_t>(channel)]) band = 0;  // a filter: band 1
  const ParamAddress first = BandFieldAddress(channel, band, BandTypeRole);
  BindBandEditor(panel, band, {first + 1, first + 2, ResolveQSlot(panel.Session().image, first + 3)});
}

void ShowBandEditorValues(PanelState& panel) {
  const PanelControls& p = panel.Bound();
  TrackBar* frequency = p.BandEditorSliders[0];
  if (!frequency || !BandOfPageOnShow(panel, frequency->Tag)) return;
  // It edits the band only while the band's own controls may (Manual greys the Music bands).
  const Edit* bandEdit = PrimaryAs<Edit>(panel.table, frequency->Tag);
  if (p.EQCotrolGrop) p.EQCotrolGrop->setEnabled(bandEdit && bandEdit->isEnabled());
  // The sliders show the slots and the edits what the sliders show, so that a value the slider
  // cannot reach, or one its handler refused, never leaves the two apart.
  const FlagRaise sync(panel.binding.SliderSync);
  for (std::size_t i = 0; i < BandEditorColumns.size(); ++i) {
    TrackBar* slider = p.BandEditorSliders[i];
    if (!slider) continue;
    slider->SetPosition(ViewValue(panel.Session().image, slider->Tag));
    const ValueKind kind = BandFieldKind(BandEditorColumns[i].role);
    QString text = QString::fromStdString(ValueKindText(kind, slider->Position()).value_or(std::string()));
    if (kind == ValueKind::Gain) text += QStringLiteral("dB");
    if (p.BandEditorEdits[i]) p.BandEditorEdits[i]->SetText(text);
  }
}

void ResetEqualisers(PanelState& panel, int which) {
  for (int c = 0; c < EqChannelCount; ++c) {
    if (c == 4 || (which != c && which != AllChannels)) continue;
    const int bands = EqBandCount[static_cast<std::size_t>(c)];
    // Only the Music channel keeps its own defaults in its Disco copy; the bank reset is the one shown.
    const bool discoCopy = c == 0 && IsDiscoBank(panel.Session().image.ActiveBank);
    for (int b = 0; b < bands; ++b) {
      int slot = 0;
      for (int r = 0; r < BandRoleCount; ++r) {
        slot = BandFieldSlot(c, b, r);
        const std::int32_t d = DefaultBandValue(r, b, bands, discoCopy);
        auto& row = panel.Session().image.DeviceTable[static_cast<std::size_t>(c)];
        if (which == AllChannels && c == 0) {
          row[static_cast<std::size_t>(BankSlot(0, slot, 0))] = DefaultBandValue(r, b, bands, false);
          row[static_cast<std::size_t>(BankSlot(0, slot, 1))] = DefaultBandValue(r, b, bands, true);
        } else {
          row[static_cast<std::size_t>(BankSlot(c, slot, panel.Session().image.ActiveBank))] = d;
          panel.Session().image.ViewTable[static_cast<std::size_t>(c)][static_cast<std::size_t>(slot)] = d;
        }
      }
      if (which != AllChannels)
        WriteEqField(panel.Session(), MakeAddress(c, slot),
                     panel.Session().image.ViewTable[static_cast<std::size_t>(c)][static_cast<std::size_t>(slot)]);
    }
  }
  RefreshPanel(panel, which);
}
