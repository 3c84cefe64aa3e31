/*
 * Gives each kind of main-window button its size and starting pictures. Dress sizes a button,
 * fills its Up, Down, Disabled, StayDown and Hot pictures from a Looks, and sets the caption
 * colour; a slot without a look gets an empty pixmap. Each Look function picks the looks for its
 * kind and adds checkability, a button kind or a starting state. LookRadio and LookWindow set
 * their pictures directly instead of through Dress. LookTemplates builds the page and radio
 * pictures that are handed out later, at the same sizes these functions use.
 */
#include "button_looks.h"

#include <optional>

#include "bmp_button.h"
#include "panel_tables.h"
#include "theme.h"

namespace {

const QColor CaptionDark{16, 32, 58};

void Size(BmpButton& button, QSize size) {
  // The button is given a fixed size and also resized to it, so its current size matches at once.
  button.setFixedSize(size);
  button.resize(size);
}

// Which look each picture of a rounded button gets; a picture without a look stays empty.
struct Looks {
  std::optional<Look> up{}, down{}, disabled{}, stayDown{}, hot{};
};

void Dress(BmpButton& button, QSize size, const Looks& looks, const QColor& caption = CaptionDark) {
  Size(button, size);
  // An absent look becomes a null QPixmap, so that slot is cleared even if it held a picture
  // before.
  const auto picture = [&](const std::optional<Look>& look) { return look ? ButtonPicture(size, *look) : QPixmap(); };
  button.SetUp(picture(looks.up));
  button.SetDown(picture(looks.down));
  button.SetDisabled(picture(looks.disabled));
  button.SetStayDown(picture(looks.stayDown));
  button.SetHot(picture(looks.hot));
  button.SetCaptionColor(caption);
}

}  // namespace

void LookCommand(BmpButton& button, int width) {
  Dress(button, {width, ButtonHeight},
        {.up = Look::Off, .down = Look::Pressed, .disabled = Look::Greyed, .hot = Look::Hover});
}

void LookOnOff(BmpButton& button, int width) {
  // Disabled holds the off look rather than a greyed one, because the state handlers swap it into
  // Up to show the button off.
  Dress(button, {width, ButtonHeight}, {.up = Look::Off, .down = Look::Lit, .disabled = Look::Off});
  button.setCheckable(true);
}

void LookSingDisco(BmpButton& button, int width) {
  // StayDown holds the off look, and Disabled the greyed one.
  Dress(button, {width, ButtonHeight},
        {.up = Look::Off, .down = Look::Lit, .disabled = Look::Greyed, .stayDown = Look::Off});
  button.setCheckable(true);
}

void LookPage(BmpButton& button) {
  Dress(button, PageButtonSize, {.up = Look::Off, .down = Look::Selected, .hot = Look::Hover}, Qt::black);
  button.setCheckable(true);
  button.SetKind(ButtonKind::PageTab);
}

void LookRadio(BmpButton& button, bool pressed) {
  Size(button, {RadioButtonWidth, RadioButtonWidth});
  // Up and Disabled follow the given state, greyed in Disabled. Down always shows the pressed
  // mark.
  button.SetUp(RadioPicture(pressed, true));
  button.SetDown(RadioPicture(true, true));
  button.SetDisabled(RadioPicture(pressed, false));
  button.setCheckable(true);
  button.SetKind(ButtonKind::Radio);
  button.setChecked(pressed);
}

void LookPhase(BmpButton& button) {
  Dress(button, {PhaseButtonWidth, PhaseButtonWidth},
        {.up = Look::Off, .down = Look::Pressed, .disabled = Look::Greyed});
  // A phase button starts on, checked and showing PhaseCaptions[1].
  button.SetCaption(QString::fromUtf8(PhaseCaptions[1]));
  button.setFont(theme::UiFont(12, true));
  button.On = true;
  button.setCheckable(true);
  button.setChecked(true);
}

void LookWindow(BmpButton& button, WindowGlyph glyph) {
  Size(button, WindowButtonSize);
  button.SetUp(WindowButtonPicture(glyph, Look::Off));
  button.SetHot(WindowButtonPicture(glyph, Look::Hover));
  button.SetDown(WindowButtonPicture(glyph, Look::Pressed));
}

ButtonTemplates LookTemplates(BmpButton& pressedRadio) {
  // Radio groups take their pressed mark from the first music port button.
  pressedRadio.SetDown(RadioPicture(true, true));
  // The page pictures use PageButtonSize, the same size LookPage gives page buttons, so they can
  // be swapped in directly.
  return {.pageOff = ButtonPicture(PageButtonSize, Look::Off),
          .pageSelected = ButtonPicture(PageButtonSize, Look::Selected),
          .radioReleased = RadioPicture(false, true),
          .radioReleasedGreyed = RadioPicture(false, false),
          .radioPressedGreyed = RadioPicture(true, false)};
}
