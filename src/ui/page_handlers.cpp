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
#include "window_views.h"

namespace {

const QColor ReadoutColour(199, 255, 255);
const QColor MicBColour(255, 102, 0);

// The curve and the graph's read-out take the colour of the channel on show; MIC B is orange.
void ShowChannelColours(bool micB, int channel) {
  graphState.CurveColour = CurveColourOf(channel, micB);
  if (Label* readout = BoundPanel().EQlabel) readout->SetFontColor(micB ? MicBColour : ReadoutColour);
}

// The band edit of the page's selected band, when the selection is a band (not a filter).
Edit* SelectedBandEdit(int page, int channel) {
  if (page < 0 || page >= EqGroupCount || channel >= EqChannelCount) return nullptr;
  const int band = bindingState.SelectedBand[static_cast<std::size_t>(page)];
  if (band < 0 || band >= EqBandCount[static_cast<std::size_t>(channel)]) return nullptr;
  return PrimaryAs<Edit>(BandFieldAddress(channel, band, BandFrequencyRole));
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
  bindingState.CurrentPageAddress = ControlStateOp(&sender, StateAction::SelectPage);
  const int channel = ChannelOf(bindingState.CurrentPageAddress);
  RebindEqPassButton();
  ShowChannelColours(page == MicPage && session_.image.MicGroupB == 1, channel);
  graph_.DrawGraph(AllGraphBands, channel);
  graph_.DrawSelectedBand();
  // The keys and the wheel act on the page's selected band; the System page has none.
  if (page == SystemPage)
    bindingState.CurrentEdit = BoundPanel().Example;
  else if (Edit* edit = SelectedBandEdit(page, channel))
    bindingState.CurrentEdit = edit;
  ShowSelectedBandInEditor();
  const bool system = page == SystemPage;
  const PanelControls& p = BoundPanel();
  if (p.AdvPanel1) p.AdvPanel1->setVisible(!system);
  if (p.EQCotrolGrop) p.EQCotrolGrop->setVisible(!system);
  // Auto/Manual and Sing/Disco belong to Music and the output pages.
  if (p.SingleDiscoGrop) p.SingleDiscoGrop->setVisible(page == 0 || (page >= 3 && page <= 6));
  if (p.FormPageItem) p.FormPageItem->SetActivePageIndex(page);
}

void PageHandlers::MicGroupClicked(BmpButton& sender) {
  session_.image.MicGroupB = ControlStateOp(&sender, StateAction::SelectMicGroup);
  ShowChannelColours(session_.image.MicGroupB == 1 && PageOnShow() == MicPage, 0);
  RefreshPanel(1);
  graph_.DrawSelectedBand();
  history_.Clear();  // the other group's values are not the edits made on this one
}

void PageHandlers::MicBandsScrolled(TrackBar& sender) {
  if (&sender != BoundPanel().MicPanScrollBar || !BoundPanel().MicScrollBox) return;
  BoundPanel().MicScrollBox->SetHorzScrollPosition(sender.Position() * MicColumnPitch);
}

void PageHandlers::RowSliderMoved(TrackBar& sender) {
  if (bindingState.SliderSync) return;
  if (auto* pane = ReadoutAs<StatusPane>(sender.Tag))
    ApplyValue(pane, ValueStep::None, ApplyMode::Commit, sender.Position());
  // A level, filter or delay is not a band: the keys and the wheel stop stepping the band edit.
  bindingState.CurrentEdit = BoundPanel().Example;
}

void PageHandlers::PhaseButtonClicked(BmpButton& sender) {
  const int state = ControlStateOp(&sender, StateAction::TogglePhase);
  WriteParam(session_, sender.Tag, state);
}

void PageHandlers::ToggleButtonClicked(BmpButton& sender) {
  const int state = ControlStateOp(&sender, StateAction::ToggleButton);
  WriteParam(session_, sender.Tag, state);
}

void PageHandlers::EqPassClicked(BmpButton& sender) {
  // In Manual the Music equaliser belongs to the device's own controls.
  if (PageOnShow() == 0 && session_.image.ViewTable[0][0] == 0) return;
  const int channel = ChannelOf(sender.Tag);
  if (channel >= static_cast<int>(bindingState.EqPassState.size())) return;
  const int state = ControlStateOp(&sender, StateAction::ToggleButton);
  bindingState.EqPassState[static_cast<std::size_t>(channel)] = state;
  WriteParam(session_, sender.Tag, state);
  if (BoundPanel().EQPassLabel) BoundPanel().EQPassLabel->setVisible(state != 0);
}

void PageHandlers::EqResetClicked(BmpButton&) {
  if (PageOnShow() == 0 && session_.image.ViewTable[0][0] == 0) return;
  int channel = ChannelOf(bindingState.CurrentPageAddress);
  if (channel >= EqChannelCount) return;
  if (channel == 1 && session_.image.MicGroupB == 1) channel = 2;
  ResetEqualisers(channel);
  graph_.DrawSelectedBand();
}

void PageHandlers::AutoManualClicked(BmpButton& sender) {
  const int manual = ControlStateOp(&sender, StateAction::SelectAutoManual);
  WriteParam(session_, sender.Tag, manual);
  SetManualControlsEnabled(manual);
  ShowBandEditorValues();  // the common band editor goes with the band columns it edits
  // The SUB user-Q sliders follow their filter type whatever the switch did; their writes stay in
  // the image.
  const FlagRaise busy(bindingState.BindingBusy);
  const FlagRaise suppressed(session_.send.SendSuppressed);
  for (ComboBox* type : {BoundPanel().SubMusHPType, BoundPanel().SubMusLPType})
    if (type) RowListChosen(*type);
}

void PageHandlers::SingDiscoClicked(BmpButton& sender) {
  const int bank = ControlStateOp(&sender, StateAction::SelectSingDisco);
  WriteParam(session_, sender.Tag, bank);
  session_.image.ActiveBank = bank;
  RefreshPanel(20);
  graph_.DrawSelectedBand();
  history_.Clear();  // the other bank's values are not the edits made on this one
}

void PageHandlers::RadioButtonClicked(BmpButton& sender) { ChooseRadio(sender.Tag, HintValue(sender)); }

void PageHandlers::ChooseRadio(ParamAddress address, int index) {
  if (!RadioGroupOf(address)) return;
  const std::vector<BmpButton*> buttons = RadioButtonsOf(views_, address);
  const int count = static_cast<int>(buttons.size());
  for (int i = 0; i < count && i < RadioGroupCells; ++i) {
    BmpButton* button = buttons[static_cast<std::size_t>(i)];
    controlTable.RadioGroupButtons[static_cast<std::size_t>(i)] = button;
    if (button) button->Hint = QString::number(i);
  }
  // The user level can be changed once per entry of the system password.
  if (address == UserLevelAddress) SetEnabled(BoundPanel().SysUserMangerGrop, false);
  ShowRadioChoice(address, index);
  if (index >= 0 && index < count) WriteParam(session_, address, index);
  const bool administrator = session_.image.ViewTable[9][12] != 0;
  SetEnabled(BoundPanel().SignRzGroup, administrator);
  SetEnabled(BoundPanel().RzBmpButton138, administrator);
  if (address >= MakeAddress(5, 0) && address < MakeAddress(9, 0))
    graph_.DrawGraph(AllGraphBands, ChannelOf(bindingState.CurrentPageAddress));
}

void PageHandlers::RowListChosen(ComboBox& sender) {
  const int type = sender.ItemIndex();
  if (type < 0) return;  // no item chosen: nothing to store or send
  WriteParam(session_, sender.Tag, type);
  const bool highPass = &sender == BoundPanel().SubMusHPType;
  if (!highPass && &sender != BoundPanel().SubMusLPType) return;  // the music input gain: the write only
  TrackBar* userQ = highPass ? BoundPanel().SubMusHPuserQBar : BoundPanel().SubMusLPuserQBar;
  if (userQ) {
    // "USER 12dB" and "USER 24dB" take their Q from the slider; its spin buttons go with it.
    userQ->setEnabled(type >= 3);
    SetEnabled(StepAs<SpinButtons>(userQ->Tag), type >= 3);
  }
  // The SUB's filters take the graph slots after its bands: the high-pass first, then the low-pass.
  const int sub = ChannelOf(sender.Tag);
  if (PageOnShow() == SubPage) graph_.DrawGraph(EqBandCount[static_cast<std::size_t>(sub)] + (highPass ? 0 : 1), sub);
}

void PageHandlers::VolumeSliderMoved(TrackBar& sender) {
  auto* pane = ReadoutAs<StatusPane>(sender.Tag);
  const int previous = pane ? HintValue(*pane) : 0;
  const VolumeSliders triple = VolumeTripleOf(views_, sender);
  if (triple[0] && triple[1] && triple[2] && pane) {
    // A master volume rises by at most one step per change; lowering is immediate.
    if (&sender == triple[0] && sender.Position() > previous && !session_.send.SendSuppressed)
      sender.SetPosition(previous + 1);
    LimitVolumeTriple(*triple[0], *triple[1], *triple[2], HintValue(sender), *pane);
    pane->Hint = QString::number(sender.Position());
  }
  WriteParam(session_, sender.Tag, sender.Position());
}

void PageHandlers::PresetListChosen(ComboBox& sender) {
  const int index = sender.ItemIndex();
  // The item reads "<number>-<name>": the name starts after the number and its dash.
  const QString item = index >= 0 ? sender.itemText(index) : QString();
  const int nameStart = index < 9 ? 2 : 3;
  if (BoundPanel().PresetModeEdit) BoundPanel().PresetModeEdit->SetText(item.mid(nameStart));
}
