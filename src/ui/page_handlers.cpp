// The handlers of the page bar and of the channel pages' buttons, lists and sliders. Each is shared
// by every control of its kind and finds its parameter through the sender's Tag.

#include "page_handlers.h"

#include <QString>

#include "band_panel.h"
#include "binding_state.h"
#include "flag_raise.h"
#include "bmp_button.h"
#include "combo_box.h"
#include "control_lookup.h"
#include "control_state_op.h"
#include "device_session.h"
#include "edit.h"
#include "edit_history.h"
#include "graph_handlers.h"
#include "graph_state.h"
#include "label.h"
#include "page_control.h"
#include "panel_refresh.h"
#include "panel_rules.h"
#include "panel_tables.h"
#include "scroll_box.h"
#include "send_state.h"
#include "senders.h"
#include "spin_buttons.h"
#include "status_pane.h"
#include "track_bar.h"
#include "value_ops.h"
#include "window_state.h"
#include "window_views.h"

namespace {

const QColor ReadoutColour(199, 255, 255);
const QColor MicBColour(255, 102, 0);

// The curve and the graph's read-out take the colour of the channel on show; MIC B is orange.
void ShowChannelColours(WindowState& state, bool micB, int channel) {
  state.graph.CurveColour = CurveColourOf(channel, micB);
  if (Label* readout = state.panel.Bound().EQlabel) readout->SetFontColor(micB ? MicBColour : ReadoutColour);
}

// The band edit of the page's selected band, when the selection is a band (not a filter).
Edit* SelectedBandEdit(const PanelState& panel, int page, int channel) {
  if (page < 0 || page >= EqGroupCount || channel >= EqChannelCount) return nullptr;
  const int band = panel.binding.SelectedBand[static_cast<std::size_t>(page)];
  if (band < 0 || band >= EqBandCount[static_cast<std::size_t>(channel)]) return nullptr;
  return PrimaryAs<Edit>(panel.table, BandFieldAddress(channel, band, BandFrequencyRole));
}

// The three volume sliders the sender belongs to, in the order master, start, limit.
VolumeSliders VolumeTripleOf(const WindowViews& views, const TrackBar& sender) {
  for (const VolumeSliders& triple : VolumeTriplesOf(views))
    for (TrackBar* slider : triple)
      if (slider == &sender) return triple;
  return {};
}

void SetEnabled(QWidget* widget, bool enabled) {
  if (widget) widget->setEnabled(enabled);
}

}  // namespace

void PageHandlers::PageButtonClicked(BmpButton& sender) {
  const int page = sender.Tag;
  if (page < 0 || page >= PageCount) return;
  state_.panel.binding.CurrentPageAddress = ControlStateOp(state_.panel, &sender, StateAction::SelectPage);
  const int channel = ChannelOf(state_.panel.binding.CurrentPageAddress);
  RebindEqPassButton(state_.panel);
  ShowChannelColours(state_, page == MicPage && session_.image.MicGroupB == 1, channel);
  graph_.DrawGraph(AllGraphBands, channel);
  graph_.DrawSelectedBand();
  // The keys and the wheel act on the page's selected band; the System page has none.
  if (page == SystemPage)
    state_.panel.binding.CurrentEdit = nullptr;
  else if (Edit* edit = SelectedBandEdit(state_.panel, page, channel))
    state_.panel.binding.CurrentEdit = edit;
  ShowSelectedBandInEditor(state_.panel);
  const bool system = page == SystemPage;
  const PanelControls& p = state_.panel.Bound();
  if (p.AdvPanel1) p.AdvPanel1->setVisible(!system);
  if (p.EQCotrolGrop) p.EQCotrolGrop->setVisible(!system);
  // Auto/Manual and Sing/Disco belong to Music and the output pages.
  if (p.SingleDiscoGrop) p.SingleDiscoGrop->setVisible(page == 0 || (page >= 3 && page <= 6));
  if (p.FormPageItem) p.FormPageItem->SetActivePageIndex(page);
}

void PageHandlers::MicGroupClicked(BmpButton& sender) {
  session_.image.MicGroupB = ControlStateOp(state_.panel, &sender, StateAction::SelectMicGroup);
  ShowChannelColours(state_, session_.image.MicGroupB == 1 && PageOnShow(state_.panel.table) == MicPage, 0);
  RefreshPanel(state_.panel, 1);
  graph_.DrawSelectedBand();
  history_.Clear();  // the other group's values are not the edits made on this one
}

void PageHandlers::MicBandsScrolled(TrackBar& sender) {
  if (&sender != state_.panel.Bound().MicPanScrollBar || !state_.panel.Bound().MicScrollBox) return;
  state_.panel.Bound().MicScrollBox->SetHorzScrollPosition(sender.Position() * MicColumnPitch);
}

void PageHandlers::RowSliderMoved(TrackBar& sender) {
  if (state_.panel.binding.SliderSync) return;
  if (auto* pane = ReadoutAs<StatusPane>(state_.panel.table, sender.Tag))
    ApplyValue(state_.panel, pane, ValueStep::None, ApplyMode::Commit, sender.Position());
  // A level, filter or delay is not a band: the keys and the wheel stop stepping the band edit.
  state_.panel.binding.CurrentEdit = nullptr;
}

void PageHandlers::PhaseButtonClicked(BmpButton& sender) {
  const int state = ControlStateOp(state_.panel, &sender, StateAction::TogglePhase);
  WriteParam(session_, sender.Tag, state);
}

void PageHandlers::ToggleButtonClicked(BmpButton& sender) {
  const int state = ControlStateOp(state_.panel, &sender, StateAction::ToggleButton);
  WriteParam(session_, sender.Tag, state);
}

void PageHandlers::EqPassClicked(BmpButton& sender) {
  // In Manual the Music equaliser belongs to the device's own controls.
  if (PageOnShow(state_.panel.table) == 0 && session_.image.ViewTable[0][0] == 0) return;
  const int channel = ChannelOf(sender.Tag);
  if (channel >= static_cast<int>(state_.panel.binding.EqPassState.size())) return;
  const int state = ControlStateOp(state_.panel, &sender, StateAction::ToggleButton);
  state_.panel.binding.EqPassState[static_cast<std::size_t>(channel)] = state;
  WriteParam(session_, sender.Tag, state);
  if (state_.panel.Bound().EQPassLabel) state_.panel.Bound().EQPassLabel->setVisible(state != 0);
}

void PageHandlers::EqResetClicked(BmpButton&) {
  if (PageOnShow(state_.panel.table) == 0 && session_.image.ViewTable[0][0] == 0) return;
  int channel = ChannelOf(state_.panel.binding.CurrentPageAddress);
  if (channel >= EqChannelCount) return;
  if (channel == 1 && session_.image.MicGroupB == 1) channel = 2;
  ResetEqualisers(state_.panel, channel);
  graph_.DrawSelectedBand();
}

void PageHandlers::AutoManualClicked(BmpButton& sender) {
  const int manual = ControlStateOp(state_.panel, &sender, StateAction::SelectAutoManual);
  WriteParam(session_, sender.Tag, manual);
  SetManualControlsEnabled(state_.panel, manual);
  ShowBandEditorValues(state_.panel);  // the common band editor goes with the band columns it edits
  // The SUB user-Q sliders follow their filter type whatever the switch did; their writes stay in
  // the image.
  const FlagRaise busy(state_.panel.binding.BindingBusy);
  const FlagRaise suppressed(session_.send.SendSuppressed);
  for (ComboBox* type : {state_.panel.Bound().SubMusHPType, state_.panel.Bound().SubMusLPType})
    if (type) RowListChosen(*type);
}

void PageHandlers::SingDiscoClicked(BmpButton& sender) {
  const int bank = ControlStateOp(state_.panel, &sender, StateAction::SelectSingDisco);
  WriteParam(session_, sender.Tag, bank);
  session_.image.ActiveBank = bank;
  RefreshPanel(state_.panel, 20);
  graph_.DrawSelectedBand();
  history_.Clear();  // the other bank's values are not the edits made on this one
}

void PageHandlers::RadioButtonClicked(BmpButton& sender) { ChooseRadio(sender.Tag, sender.Number); }

void PageHandlers::ChooseRadio(ParamAddress address, int index) {
  if (!RadioGroupOf(address)) return;
  const std::vector<BmpButton*> buttons = RadioButtonsOf(views_, address);
  const int count = static_cast<int>(buttons.size());
  for (int i = 0; i < count && i < RadioGroupCells; ++i) {
    BmpButton* button = buttons[static_cast<std::size_t>(i)];
    state_.panel.table.RadioGroupButtons[static_cast<std::size_t>(i)] = button;
    if (button) button->Number = i;
  }
  // The user level can be changed once per entry of the system password.
  if (address == UserLevelAddress) SetEnabled(state_.panel.Bound().SysUserMangerGrop, false);
  ShowRadioChoice(state_.panel, address, index);
  if (index >= 0 && index < count) WriteParam(session_, address, index);
  const bool administrator = session_.image.ViewTable[9][12] != 0;
  SetEnabled(state_.panel.Bound().SignRzGroup, administrator);
  SetEnabled(state_.panel.Bound().RzBmpButton138, administrator);
  if (address >= MakeAddress(5, 0) && address < MakeAddress(9, 0))
    graph_.DrawGraph(AllGraphBands, ChannelOf(state_.panel.binding.CurrentPageAddress));
}

void PageHandlers::RowListChosen(ComboBox& sender) {
  const int type = sender.ItemIndex();
  if (type < 0) return;  // no item chosen: nothing to store or send
  WriteParam(session_, sender.Tag, type);
  const bool highPass = &sender == state_.panel.Bound().SubMusHPType;
  if (!highPass && &sender != state_.panel.Bound().SubMusLPType) return;  // the music input gain: the write only
  TrackBar* userQ = highPass ? state_.panel.Bound().SubMusHPuserQBar : state_.panel.Bound().SubMusLPuserQBar;
  if (userQ) {
    // "USER 12dB" and "USER 24dB" take their Q from the slider; its spin buttons go with it.
    userQ->setEnabled(type >= 3);
    SetEnabled(StepAs<SpinButtons>(state_.panel.table, userQ->Tag), type >= 3);
  }
  // The SUB's filters take the graph slots after its bands: the high-pass first, then the low-pass.
  const int sub = ChannelOf(sender.Tag);
  if (PageOnShow(state_.panel.table) == SubPage)
    graph_.DrawGraph(EqBandCount[static_cast<std::size_t>(sub)] + (highPass ? 0 : 1), sub);
}

void PageHandlers::VolumeSliderMoved(TrackBar& sender) {
  auto* pane = ReadoutAs<StatusPane>(state_.panel.table, sender.Tag);
  const int previous = pane ? pane->Number : 0;
  const VolumeSliders triple = VolumeTripleOf(views_, sender);
  if (triple[0] && triple[1] && triple[2] && pane) {
    // A master volume rises by at most one step per change; lowering is immediate.
    if (&sender == triple[0] && sender.Position() > previous && !session_.send.SendSuppressed)
      sender.SetPosition(previous + 1);
    LimitVolumeTriple(session_, *triple[0], *triple[1], *triple[2], sender.Number, *pane);
    pane->Number = sender.Position();
  }
  WriteParam(session_, sender.Tag, sender.Position());
}

void PageHandlers::PresetListChosen(ComboBox& sender) {
  const int index = sender.ItemIndex();
  // The item reads "<number>-<name>": the name starts after the number and its dash.
  const QString item = index >= 0 ? sender.itemText(index) : QString();
  const int nameStart = index < 9 ? 2 : 3;
  if (state_.panel.Bound().PresetModeEdit) state_.panel.Bound().PresetModeEdit->SetText(item.mid(nameStart));
}
