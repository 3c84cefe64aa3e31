/*
 * Gives the window's controls their accessible names and links sliders to the widgets that read
 * out their values. NameControls covers every page row, then every band control of every equaliser
 * group together with the MIC scroll slider and the band editor, then the graph handles. Each
 * control is found by object name with findChild, and a name that matches no widget is skipped.
 * Every caption goes through Tr, so the names follow the chosen language and must be set again
 * after a language change.
 */
#include "control_accessible_names.h"

#include "control_factory.h"
#include "control_names.h"
#include "graph_state.h"
#include "language.h"
#include "panel_tables.h"
#include "status_pane.h"
#include "track_bar.h"

namespace {

constexpr char FullWidthColon[] = "：";

void Name(QWidget& form, const std::string& control, const QString& name) {
  // A control that does not exist in this form is skipped, so the tables may name controls a
  // partial window lacks.
  if (QWidget* widget = form.findChild<QWidget*>(FromUtf8(control))) widget->setAccessibleName(name);
}

void LinkReadout(QWidget& form, const std::string& slider, const std::string& readout, const std::string& unit = {}) {
  // Nothing happens if the slider is missing. A missing read-out is passed on as a null pointer.
  if (auto* bar = form.findChild<TrackBar*>(FromUtf8(slider)))
    bar->SetValueReadout(form.findChild<QWidget*>(FromUtf8(readout)), FromUtf8(unit));
}

// A caption in the language chosen, as a name: without the colon that ends it, full-width as the
// original writes it or in the translation's own script.
QString ShownCaption(const std::string& caption) {
  const QString shown = Tr(PanelContext, caption);
  QString name = AccessibleCaption(shown.toStdString());
  // An ASCII colon is stripped only from a translated caption. For example, an untranslated
  // caption ending in a full-width colon loses it in AccessibleCaption, and a translation ending
  // in ":" loses it here.
  if (shown != FromUtf8(caption) && name.endsWith(QLatin1Char(':'))) name.chop(1);
  return name;
}

void NameRow(QWidget& form, const PageRow& row) {
  const QString caption = ShownCaption(row.caption);
  // Without a row caption, a button or phase control is named by its own word alone.
  const auto withCaption = [&](const std::string& own) {
    return caption.isEmpty() ? Tr(PanelContext, own) : caption + QLatin1Char(' ') + Tr(PanelContext, own);
  };
  switch (row.type) {
    case RowType::Slider:
      // The slider, its pane and its spin buttons share the row caption.
      for (const std::string* control : {&row.slider, &row.pane, &row.spin}) Name(form, *control, caption);
      Name(form, row.phase, withCaption(QT_TRANSLATE_NOOP("Panel", "phase")));
      LinkReadout(form, row.slider, row.pane, row.unit);
      break;
    case RowType::Choice:
      Name(form, row.list, caption);
      for (const RowButton& button : row.buttons) Name(form, button.name, withCaption(button.caption));
      break;
    case RowType::Radio:
      for (const RowButton& button : row.buttons) Name(form, button.name, withCaption(button.caption));
      break;
    case RowType::Pair:
    case RowType::Toggle: break;  // their buttons carry their own captions
  }
}

struct BandField {
  BandPart part;
  const char* word;
};
constexpr char Gain[] = QT_TRANSLATE_NOOP("Panel", "gain");
constexpr char Frequency[] = QT_TRANSLATE_NOOP("Panel", "frequency");
// The bar, edit and spin of one field share a word, so all three read alike, as in "MIC band 3
// gain".
constexpr BandField BandFields[] = {
    {BandPart::ModeBox, QT_TRANSLATE_NOOP("Panel", "type")},
    {BandPart::PeqImage, "PEQ"},
    {BandPart::LsqImage, "LSEQ"},
    {BandPart::HsqImage, "HSEQ"},
    {BandPart::GainBar, Gain},
    {BandPart::GainEdit, Gain},
    {BandPart::GainSpin, Gain},
    {BandPart::FreEdit, Frequency},
    {BandPart::FreSpin, Frequency},
    {BandPart::QEdit, "Q"},
    {BandPart::QSpin, "Q"},
};

void NameBands(QWidget& form) {
  for (std::size_t g = 0; g < EqGroups.size(); ++g) {
    const EqGroup& group = EqGroups[g];
    // simplified() collapses any line breaks or runs of spaces in the page button's caption into
    // single spaces.
    const QString page = Tr(PanelContext, Pages[g].buttonCaption).simplified();
    for (int band = 1; band <= BandCountOf(group); ++band) {
      for (const BandField& field : BandFields)
        Name(form, BandControlName(group, field.part, band),
             Tr(PanelContext, QT_TRANSLATE_NOOP("Panel", "%1 band %2 %3"))
                 .arg(page)
                 .arg(band)
                 .arg(Tr(PanelContext, field.word)));
      // Each band's gain slider reads out through that band's gain edit.
      LinkReadout(form, BandControlName(group, BandPart::GainBar, band),
                  BandControlName(group, BandPart::GainEdit, band));
    }
  }
  Name(form, ControlName::MicPanScrollBar, Tr(PanelContext, EqGroups[MicPage].title));
  for (const BandEditorColumn& column : BandEditorColumns) {
    for (const char* control : {column.slider, column.edit, column.spin})
      Name(form, control, Tr(PanelContext, column.caption));
    LinkReadout(form, column.slider, column.edit);
  }
}

void NameGraphHandles(QWidget& form) {
  for (int handle = 0; handle < GraphSlotCount; ++handle) {
    const std::string name = GraphHandleName(handle);
    // Handles below HighPassHandle are named "band N", with N counted from 1; the others use their
    // own object name.
    Name(form, name,
         handle < HighPassHandle ? Tr(PanelContext, QT_TRANSLATE_NOOP("Panel", "band %1")).arg(handle + 1)
                                 : FromUtf8(name));
  }
}

}  // namespace

QString AccessibleCaption(const std::string& caption) {
  std::string name = caption;
  const std::string colon = FullWidthColon;
  // The size test comes first because compare needs the suffix range to lie inside the string.
  if (name.size() >= colon.size() && name.compare(name.size() - colon.size(), colon.size(), colon) == 0)
    name.resize(name.size() - colon.size());
  return FromUtf8(name).trimmed();
}

void NameControls(QWidget& form) {
  for (const PageRow* row : AllRows()) NameRow(form, *row);
  NameBands(form);
  NameGraphHandles(form);
}
