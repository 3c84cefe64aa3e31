/*
 * Builds the control table from the form's named widgets and stamps each bound control with its
 * parameter address. BuildControlTable gathers the form's children by object name once. It then
 * places them into the four layers of cells and fills the page buttons, band point labels and
 * radio group buttons. Last, with BindingBusy raised, it sets the Tags and slider pictures.
 * ReleaseControlTable empties the table again, but only for the form the table is bound to.
 */
#include "build_control_table.h"

#include <QHash>

#include "binding_state.h"
#include "flag_raise.h"
#include "bmp_button.h"
#include "combo_box.h"
#include "control_cells.h"
#include "control_lookup.h"
#include "control_names.h"
#include "edit.h"
#include "image.h"
#include "label.h"
#include "page_control.h"
#include "panel_tables.h"
#include "scroll_box.h"
#include "spin_buttons.h"
#include "status_pane.h"
#include "track_bar.h"

namespace {

// The form's controls by name, gathered once.
class Names {
 public:
  // Widgets without a name are skipped; when two widgets share a name, QHash::insert keeps the
  // last one found.
  explicit Names(QWidget& form) {
    for (QWidget* widget : form.findChildren<QWidget*>())
      if (!widget->objectName().isEmpty()) byName_.insert(widget->objectName(), widget);
  }
  // A name that is not on the form gives null, which then lands in the table as an empty cell.
  QWidget* operator()(const std::string& name) const { return byName_.value(QString::fromStdString(name)); }
  template <class T>
  T* As(const std::string& name) const {
    return qobject_cast<T*>((*this)(name));
  }

 private:
  QHash<QString, QWidget*> byName_;
};

void FillLayers(ControlTable& table, const Names& names) {
  for (const ControlCell& cell : ControlCells()) {
    QWidget* control = names(cell.name);
    // Each cell's address splits into channel and slot; a Triple cell also carries its index 0..2.
    const auto channel = static_cast<std::size_t>(ChannelOf(cell.address));
    const auto slot = static_cast<std::size_t>(SlotOf(cell.address));
    switch (cell.layer) {
      case Layer::Primary: table.PrimaryControls[channel][slot] = control; break;
      case Layer::Readout: table.ReadoutControls[channel][slot] = control; break;
      case Layer::Step: table.StepControls[channel][slot] = control; break;
      case Layer::Triple: table.TripleControls[channel][slot][static_cast<std::size_t>(cell.index)] = control; break;
    }
  }
}

void FillSideLists(PanelState& panel, const Names& names) {
  for (int page = 0; page < PageCount; ++page) panel.table.PageButtons[page] = names.As<BmpButton>(Pages[page].button);
  auto* hiddenSlider = names.As<TrackBar>(ControlName::MusEQTrackBar1);
  for (int g = 0; g < EqGroupCount; ++g)
    for (int band = 0; band < BandCountOf(EqGroups[g]); ++band) {
      panel.table.BandPointLabels[g][band] =
          names.As<Label>(BandControlName(EqGroups[g], BandPart::PointLabel, band + 1));
      // The single slider is shared by all bands, so the same pointer sits in every band's entry.
      panel.table.BandFreqSliders[g][band] = hiddenSlider;
    }
  // The first band edit of the first group starts as current with no previous edit, so the first
  // band selection redraws the frames.
  panel.binding.CurrentEdit = names.As<Edit>(BandControlName(EqGroups[0], BandPart::FreEdit, 1));
  panel.binding.PreviousEdit = nullptr;
}

// Each band's frequency slot in turn; the one hidden slider ends with the last of them.
void StampBandFreqSliders(const ControlTable& table) {
  for (int g = 0; g < EqGroupCount; ++g) {
    const int channel = EqGroups[g].channel;
    for (int band = 0; band < BandCountOf(EqGroups[g]); ++band)
      if (TrackBar* slider = table.BandFreqSliders[g][band])
        slider->Tag = BandFieldAddress(channel, band, BandFrequencyRole);
  }
}

void FillRadioGroupButtons(ControlTable& table, const Names& names) {
  const RadioGroup* gain = RadioGroupOf(MusicGainRow().address);
  table.RadioGroupButtons = {};
  // Copies no more buttons than the group has or the table can hold; with no group for the
  // address, the array stays empty.
  for (std::size_t i = 0; gain && i < gain->buttons.size() && i < table.RadioGroupButtons.size(); ++i)
    table.RadioGroupButtons[i] = names.As<BmpButton>(gain->buttons[i]);
}

template <class... Classes>
bool IsOneOf(QWidget* control) {
  // A fold over the classes; a null control matches none of them.
  return ((qobject_cast<Classes*>(control) != nullptr) || ...);
}

void SetTag(QWidget* control, ParamAddress address) {
  if (ControlData* data = ControlDataOf(control)) data->Tag = address;
}

// Stamps addresses channel by channel, slot by slot, layer by layer: a control in several cells
// keeps the address of the last one (a band's Q edit ends on its shelving Q slot).
void StampAddresses(const ControlTable& table) {
  auto* trackTemplate = PrimaryAs<TrackBar>(table, MakeAddress(1, 0));  // the MIC high-pass slider
  for (int c = 0; c < ChannelCount; ++c)
    for (int j = 0; j < ChannelParamCount[c]; ++j) {
      const ParamAddress a = MakeAddress(c, j);
      QWidget* primary = CellOf(table.PrimaryControls, a);
      if (IsOneOf<ComboBox, TrackBar, BmpButton, Edit>(primary)) SetTag(primary, a);
      // Each primary slider outside channel 9 takes its normal and disabled pictures from that
      // template slider.
      if (auto* slider = qobject_cast<TrackBar*>(primary); slider && c != 9 && trackTemplate) {
        slider->SetSliderPicture(trackTemplate->SliderPicture());
        slider->SetSliderPictureDisabled(trackTemplate->SliderPictureDisabled());
      }
      QWidget* readout = CellOf(table.ReadoutControls, a);
      if (IsOneOf<ComboBox, StatusPane, BmpButton>(readout)) SetTag(readout, a);
      QWidget* step = CellOf(table.StepControls, a);
      if (IsOneOf<BmpButton, SpinButtons>(step)) SetTag(step, a);
      // A band with mode images gets the address and its number 0..2 on each image, which
      // ShowModeImages reads; otherwise a slider in the first triple cell gets the address.
      if (qobject_cast<Image*>(TripleOf(table, a, 0))) {
        for (int k = 0; k < 3; ++k)
          if (auto* image = qobject_cast<Image*>(TripleOf(table, a, k))) {
            image->Tag = a;
            image->Number = k;
          }
      } else if (auto* slider = qobject_cast<TrackBar*>(TripleOf(table, a, 0))) {
        slider->Tag = a;
      }
    }
}

}  // namespace

void BuildControlTable(PanelState& panel, const PanelControls& controls) {
  const Names names(*controls.form);
  // The table is cleared first, so cells whose names are missing stay null instead of keeping an
  // older form's controls.
  panel.table = {};
  panel.table.panel = &controls;
  FillLayers(panel.table, names);
  FillSideLists(panel, names);
  StampBandFreqSliders(panel.table);
  FillRadioGroupButtons(panel.table, names);
  // Held while stamping, so any handler that runs as Tags and pictures change sees the binding
  // busy; the scope's end puts the flag back.
  const FlagRaise busy(panel.binding.BindingBusy);
  StampAddresses(panel.table);
  panel.Session().image.DeviceTable[0][0] = 1;  // Manual until the device says otherwise
}

void ReleaseControlTable(PanelState& panel, const QWidget& form) {
  if (panel.Bound().form != &form) return;
  panel.table = {};
  panel.binding.CurrentEdit = nullptr;
  panel.binding.PreviousEdit = nullptr;
}
