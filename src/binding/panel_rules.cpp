/*
 * Ties controls together through the control table. SetManualControlsEnabled sets one enabled
 * state on the band sliders, the Music scroll box, the output channels' slot controls and the
 * Sing/Disco buttons. LimitVolumeTriple pulls the other sliders of a volume triple down to the
 * limit's position, then writes one slider's position to a status pane.
 */
#include "panel_rules.h"

#include "binding_state.h"
#include "bmp_button.h"
#include "combo_box.h"
#include "control_lookup.h"
#include "decimal_format.h"
#include "scroll_box.h"
#include "send_state.h"
#include "spin_buttons.h"
#include "status_pane.h"
#include "track_bar.h"

void SetManualControlsEnabled(PanelState& panel, int flag) {
  const bool enabled = flag != 0;
  for (TrackBar* slider : panel.table.BandFreqSliders[0])
    if (slider) slider->setEnabled(enabled);
  if (panel.Bound().MusScrollBox) panel.Bound().MusScrollBox->setEnabled(enabled);
  // The level, phase and filter slots of the output channels; their limiter, delays and mutes
  // follow from slot 20 on (18 on SUR) and stay as they are.
  for (int channel = 5; channel <= 8; ++channel) {
    // Channel 8 covers slots 0..17 and channels 5 to 7 cover slots 0..19, so no channel reaches
    // its own limiter slot.
    const int last = channel == 8 ? 17 : 19;
    for (int slot = 0; slot <= last; ++slot) {
      const ParamAddress a = MakeAddress(channel, slot);
      QWidget* primary = CellOf(panel.table.PrimaryControls, a);
      // Only sliders, buttons and combo boxes are toggled; any other kind of cell at the address
      // keeps its state.
      if (qobject_cast<TrackBar*>(primary) || qobject_cast<BmpButton*>(primary) || qobject_cast<ComboBox*>(primary))
        primary->setEnabled(enabled);
      if (auto* spin = StepAs<SpinButtons>(panel.table, a)) spin->setEnabled(enabled);
      if (auto* button = ReadoutAs<BmpButton>(panel.table, a)) button->setEnabled(enabled);
    }
  }
  for (BmpButton* button : {panel.Bound().SingModeBtn, panel.Bound().DiscoModeBtn})
    if (button) button->setEnabled(enabled);
}

void LimitVolumeTriple(const DeviceSession& session, TrackBar& normal, TrackBar& start, TrackBar& limit, int which,
                       StatusPane& pane) {
  // Sliders move only while sending is not suppressed, so a refresh that sets all three from the
  // image leaves them as stored.
  const bool moving = !session.send.SendSuppressed;
  const auto lower = [&](TrackBar& slider) {
    if (moving && slider.Position() > limit.Position()) slider.SetPosition(limit.Position());
  };
  const TrackBar* shown = &normal;
  // Which sliders are lowered depends on the one that moved, and a limit change lowers both
  // others. For example, limit moved to 40 with start at 55 and master at 30 sets start to 40 and
  // leaves master. Any other which lowers nothing and shows master.
  if (which == 0) {
    lower(normal);
  } else if (which == 1) {
    lower(start);
    shown = &start;
  } else if (which == 2) {
    lower(start);
    lower(normal);
    shown = &limit;
  }
  pane.SetCaption(QString::fromStdString(FormatDecimals(shown->Position(), 0)));
}
