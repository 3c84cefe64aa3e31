/*
 * Carries out the state actions on panel controls. Each helper sets a button's pictures, check
 * state and on flag, or relights labels, frames and images, and then returns the resulting value.
 * ControlStateOp casts the control to the class its action needs and dispatches. Band selection
 * takes an Edit, mode images an Image, and every other action a BmpButton. Page and radio looks
 * come from the bound ButtonTemplates and are skipped while those are missing.
 */
#include "control_state_op.h"

#include "binding_state.h"
#include "bmp_button.h"
#include "button_templates.h"
#include "control_lookup.h"
#include "edit.h"
#include "image.h"
#include "label.h"
#include "page_control.h"
#include "panel_tables.h"
#include "track_bar.h"

namespace {

const QColor SelectedNumber(82, 171, 225);
const QColor CurrentFrame(0x44, 0x86, 0xFF);
const QColor PreviousFrame(0x80, 0x80, 0x80);

int SelectBand(PanelState& panel, Edit& edit, int group) {
  // While the binding is busy, or when the group is out of range, nothing changes and 0 comes
  // back.
  if (panel.binding.BindingBusy || group < 0 || group >= EqGroupCount) return 0;
  const int band = LocateBand(edit.Tag).band;
  panel.binding.SelectedBand[group] = band;
  // Redraws only when the current edit has changed since the last redraw: band numbers hide except
  // the selected one, the current edit's frame turns blue and the previous one's grey.
  if (panel.binding.PreviousEdit != panel.binding.CurrentEdit) {
    for (int i = 0; i < BandCountOf(EqGroups[group]); ++i)
      if (Label* number = panel.table.BandPointLabels[group][i]) {
        number->SetTransparent(i != band);
        number->SetColor(SelectedNumber);
      }
    if (panel.binding.CurrentEdit)
      if (auto* current = PrimaryAs<Edit>(panel.table, panel.binding.CurrentEdit->Tag))
        current->SetFrameColor(CurrentFrame);
    if (panel.binding.PreviousEdit)
      if (auto* previous = PrimaryAs<Edit>(panel.table, panel.binding.PreviousEdit->Tag))
        previous->SetFrameColor(PreviousFrame);
    panel.binding.PreviousEdit = panel.binding.CurrentEdit;
  }
  // Keep the selected MIC band in view: the box shows ten columns from the scroll position.
  PageControl* pages = panel.Bound().FormPageItem;
  TrackBar* scroller = panel.Bound().MicPanScrollBar;
  if (pages && scroller && pages->ActivePageIndex() == 1) {
    const int p = scroller->Position();
    // Example: position 3 shows bands 3..12; band 15 moves it to 6, and band 1 moves it to 1.
    if (p + 9 < band)
      scroller->SetPosition(band - 9);
    else if (band < p)
      scroller->SetPosition(band);
  }
  return band;
}

int SelectPage(const PanelState& panel, BmpButton& button) {
  const int page = button.Tag;
  const ButtonTemplates* looks = panel.Bound().templates;
  for (int i = 0; i < PageCount; ++i) {
    BmpButton* b = panel.table.PageButtons[i];
    if (!b || !looks) continue;
    b->SetUp(i == page ? looks->pageSelected : looks->pageOff);
    b->SetDown(looks->pageSelected);
    b->SetCaptionColor(i == page ? Qt::white : Qt::black);
    b->setChecked(i == page);
  }
  // A Tag outside the pages falls back to channel 9 while the page stays as tagged.
  const int channel = page >= 0 && page < PageCount ? Pages[page].channel : 9;
  return MakeAddress(channel, page);
}

int ToggleButton(BmpButton& button) {
  // The new state is the opposite of On; lit shows the Down picture, off the Disabled one.
  const int state = button.On ? 0 : 1;
  button.On = state == 1;
  button.SetUp(state == 1 ? button.Down() : button.Disabled());
  button.setChecked(state == 1);
  return state;
}

int TogglePhase(BmpButton& button) {
  const int state = button.On ? 0 : 1;
  button.On = state == 1;
  // PhaseCaptions is indexed by the new state, 0 or 1.
  button.SetCaption(QString::fromUtf8(PhaseCaptions[state]));
  button.setChecked(state == 1);
  return state;
}

// A pair of which one button is pressed: the pressed one shows its lit look (its Down), the other
// its off look, kept in Disabled or, for the Sing/Disco pair, in StayDown.
int SelectPair(BmpButton& sender, BmpButton* first, BmpButton* second, bool offInStayDown) {
  // Without both buttons bound, nothing is redrawn and 0 is returned.
  if (!first || !second) return 0;
  // A sender that is neither button counts as the second one.
  const int chosen = &sender == first ? 0 : 1;
  const auto show = [offInStayDown](BmpButton& b, bool on) {
    b.SetUp(on ? b.Down() : offInStayDown ? b.StayDown() : b.Disabled());
    b.setChecked(on);
  };
  show(*first, chosen == 0);
  show(*second, chosen == 1);
  return chosen;
}

void ShowModeImages(const PanelState& panel, Image& image) {
  const int mode = image.Number;
  // The image's Number picks which of the band's three images takes the on look; the other two
  // take their off looks, all from the bound mode images.
  for (int i = 0; i < 3; ++i) {
    Image* target = TripleAs<Image>(panel.table, image.Tag, i);
    const Image* look = i == mode ? panel.Bound().ModeOnImages[i] : panel.Bound().ModeOffImages[i];
    if (target && look) target->SetPicture(look->Picture());
  }
}

}  // namespace

int ControlStateOp(PanelState& panel, QWidget* control, StateAction action, int group) {
  if (action == StateAction::SelectBand) {
    auto* edit = qobject_cast<Edit*>(control);
    return edit ? SelectBand(panel, *edit, group) : 0;
  }
  if (action == StateAction::ShowModeImages) {
    if (auto* image = qobject_cast<Image*>(control)) ShowModeImages(panel, *image);
    return 0;
  }
  auto* button = qobject_cast<BmpButton*>(control);
  if (!button) return 0;
  const PanelControls& p = panel.Bound();
  switch (action) {
    case StateAction::SelectPage: return SelectPage(panel, *button);
    case StateAction::ToggleButton: return ToggleButton(*button);
    case StateAction::TogglePhase: return TogglePhase(*button);
    case StateAction::SelectAutoManual: return SelectPair(*button, p.AutoModeBtn, p.ManulModeBtn, false);
    case StateAction::SelectSingDisco: return SelectPair(*button, p.SingModeBtn, p.DiscoModeBtn, true);
    // The button's Number is its index in its group; it is both shown pressed and returned.
    case StateAction::SelectRadio: ShowRadioChoice(panel, button->Tag, button->Number); return button->Number;
    case StateAction::SelectMicGroup: return SelectPair(*button, p.MicABtn, p.MicBBtn, false);
    case StateAction::SelectLinkButton: return SelectPair(*button, p.LinkBtn, p.UnLinkBtn, false);
    default: return 0;
  }
}

void ShowRadioChoice(PanelState& panel, ParamAddress address, int index) {
  const RadioGroup* group = RadioGroupOf(address);
  // Without a known group, two buttons are assumed.
  const int count = group ? static_cast<int>(group->buttons.size()) : 2;
  const ButtonTemplates* looks = panel.Bound().templates;
  const BmpButton* pressedMark = panel.Bound().SysInput;
  // Both the templates and SysInput are needed; when either is missing, the buttons stay as they
  // are.
  if (!looks || !pressedMark) return;
  // Limited by the group's size and by RadioGroupCells; an index past the count presses none.
  for (int i = 0; i < count && i < RadioGroupCells; ++i) {
    BmpButton* b = panel.table.RadioGroupButtons[static_cast<std::size_t>(i)];
    if (!b) continue;
    b->SetDown(pressedMark->Down());
    const bool pressed = i == index;
    if (pressed) {
      b->SetUp(b->Down());
      // A pressed radio greys to the pressed-and-greyed look, except in the music port group, whose
      // first button lends every group its pressed mark.
      if (address != pressedMark->Tag) b->SetDisabled(looks->radioPressedGreyed);
    } else {
      b->SetUp(looks->radioReleased);
      b->SetDisabled(looks->radioReleasedGreyed);
    }
    b->setChecked(pressed);
  }
}
