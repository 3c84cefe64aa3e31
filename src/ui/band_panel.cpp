/*
 * Builds one page's equaliser band panel: a titled panel, header labels on the left, and a scroll
 * box holding one fixed-width column per band, plus a sideways slider when the group has more
 * bands than the box shows. ColumnGeometry works out every control's place once from the pitch and
 * column height, and each column reuses it. BuildColumn creates a band's controls inside that
 * band's own column widget, names them by group, part and band, and wires each one to the matching
 * handler in the ControlHandlers passed in. The returned views keep pointers to every control, one
 * BandColumnView per band starting at band 1.
 */
#include "band_panel.h"

#include "band_edit_metrics.h"
#include "combo_box.h"
#include "control_factory.h"
#include "control_handlers.h"
#include "control_names.h"
#include "edit.h"
#include "image.h"
#include "label.h"
#include "panel.h"
#include "pictures.h"
#include "scroll_box.h"
#include "spin_buttons.h"
#include "theme.h"
#include "track_bar.h"

namespace {

// A band control's value kind at design; none for a control without a kind.
std::optional<ValueKind> DesignKind(BandPart part) {
  const ValueKind kind = DesignOf(part).kind;
  // A part whose design kind is ValueKind::None gets an empty optional rather than a None kind, so
  // its control carries no kind.
  return kind == ValueKind::None ? std::nullopt : std::optional(kind);
}

constexpr int HeaderWidth = 58;
constexpr int ScrollSliderHeight = 18;
constexpr int Margin = 3;  // left and right inside a band column

// Where the controls of a band column lie, top to bottom, for a column of the given size.
struct ColumnGeometry {
  // All positions are relative to a band column. For example, with pitch 72 the inner width is 72
  // - 2 * 3 = 66.
  ColumnGeometry(int pitch, int height) {
    const int inner = pitch - 2 * Margin;
    number = QRect(Margin, 0, inner, 16);
    // Three mode images with two 2-pixel gaps (the +4) are centred across the pitch, 18 pixels
    // down.
    images = QPoint((pitch - (3 * ModeImageSize.width() + 4)) / 2, 18);
    mode = QRect(Margin, 35, inner, 20);
    // The three edits sit at the bottom of the column, stacked with 2-pixel gaps between them, and
    // editsTop is where the first one starts.
    const int editsTop = height - 3 * BandEditHeight - 2 * 2;
    // The gain slider is 22 pixels wide and centred. It runs from y 58 down to 3 pixels above the
    // first edit, so a taller column gives a longer slider.
    gain = QRect((pitch - 22) / 2, 58, 22, editsTop - 3 - 58);
    for (int i = 0; i < 3; ++i)
      edits[i] = QRect(Margin, editsTop + i * (BandEditHeight + 2), inner - BandSpinWidth, BandEditHeight);
  }
  QRect number;
  QPoint images;
  QRect mode;
  QRect gain;
  QRect edits[3];  // gain, frequency, Q
};

BandColumnView BuildColumn(const EqGroup& group, int band, const ColumnGeometry& at, const ControlHandlers& handlers,
                           QWidget* column) {
  const auto name = [&](BandPart part) { return BandControlName(group, part, band); };
  BandColumnView view;

  auto* number = NewControl<Label>(column, name(BandPart::PointLabel), QString::number(band));
  number->setGeometry(at.number);
  number->setAlignment(Qt::AlignCenter);
  number->setFont(theme::UiFont(12, true));
  number->Tag = group.channel;
  number->Number = FirstFrequencySlot(group);
  number->OnClick = handlers.bandNumber;
  view.number = number;

  // The image order PEQ, LSEQ, HSEQ is the order of view.modeImages and of the mode index. Only
  // image 0 gets true, which matches the mode box starting at item 0.
  const BandPart images[3] = {BandPart::PeqImage, BandPart::LsqImage, BandPart::HsqImage};
  for (int mode = 0; mode < 3; ++mode) {
    auto* image = NewControl<Image>(column, name(images[mode]));
    image->SetPicture(ModePicture(mode, mode == 0));
    // Each image is offset by its width plus 2 pixels, the same gaps ColumnGeometry allowed for
    // when it centred the three.
    image->setGeometry(QRect(at.images + QPoint(mode * (ModeImageSize.width() + 2), 0), ModeImageSize));
    image->OnClick = handlers.bandModeImage;
    view.modeImages[static_cast<std::size_t>(mode)] = image;
  }

  auto* mode = NewControl<ComboBox>(column, name(BandPart::ModeBox));
  mode->SetItems({BandModeItems[0], BandModeItems[1], BandModeItems[2]});
  mode->SetItemIndex(0);
  mode->setFont(theme::UiFont(11));
  mode->setGeometry(at.mode);
  mode->Kind = DesignKind(BandPart::ModeBox);
  mode->OnChange = handlers.bandModeBox;
  view.modeBox = mode;

  auto* gain = NewControl<TrackBar>(column, name(BandPart::GainBar), Qt::Vertical);
  gain->SetMax(BandGainMax);
  // The gain slider starts at its maximum position.
  gain->SetPosition(BandGainMax);
  gain->setGeometry(at.gain);
  gain->OnChange = handlers.bandSlider;
  view.gainBar = gain;

  // Each edit is paired with its spin buttons, in the order gain, frequency, Q, which is also the
  // order of at.edits, view.edits and view.spins.
  const struct {
    BandPart edit, spin;
  } edits[3] = {{BandPart::GainEdit, BandPart::GainSpin},
                {BandPart::FreEdit, BandPart::FreSpin},
                {BandPart::QEdit, BandPart::QSpin}};
  for (int i = 0; i < 3; ++i) {
    auto* edit = NewControl<Edit>(column, name(edits[i].edit));
    edit->Kind = DesignKind(edits[i].edit);
    edit->SetText(QString::fromLatin1(DesignOf(edits[i].edit).designText));
    edit->setFont(theme::UiFont(11));
    edit->setAlignment(Qt::AlignCenter);
    edit->setTextMargins(0, 0, 0, 0);
    edit->setGeometry(at.edits[i]);
    edit->OnClick = handlers.bandEditClick;
    edit->OnKeyPress = handlers.bandEditKeyPress;
    edit->OnKeyDown = handlers.bandEditKeyDown;
    edit->OnExit = handlers.bandEditExit;
    auto* spin = NewControl<SpinButtons>(column, name(edits[i].spin));
    // QRect::right() is the edit's last pixel column, so +1 puts the spin buttons right against
    // the edit, at the same top and height.
    spin->setGeometry(at.edits[i].right() + 1, at.edits[i].top(), BandSpinWidth, BandEditHeight);
    spin->OnUpRightClick = handlers.spinUp;
    spin->OnDownLeftClick = handlers.spinDown;
    view.edits[static_cast<std::size_t>(i)] = edit;
    view.spins[static_cast<std::size_t>(i)] = spin;
  }
  return view;
}

void AddHeader(const QString& text, int top, QWidget* panel) {
  // Header labels are created directly rather than through NewControl, so they get no control
  // name.
  auto* label = new Label(text, panel);
  label->setGeometry(8, top, HeaderWidth - 10, BandEditHeight);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->SetFontColor(theme::DimText);
}

}  // namespace

BandPanelView BuildBandPanel(const EqGroup& group, int pitch, int shown, int height, const ControlHandlers& handlers,
                             QWidget* parent) {
  auto* panel = new Panel(QString::fromUtf8(group.title), parent);
  BandPanelView view;
  view.panel = panel;
  // The panel scrolls only when the group has more bands than the box shows at once.
  const bool scrolled = BandCountOf(group) > shown;
  const int top = panel->CaptionHeight();
  // The column height is what is left under the caption after 6 pixels, and after the slider and
  // its 2-pixel gap when the panel scrolls.
  const int columnHeight = height - top - 6 - (scrolled ? ScrollSliderHeight + 2 : 0);
  // The panel is 6 pixels wider than the header strip plus the shown columns.
  panel->setFixedSize(HeaderWidth + shown * pitch + 6, height);

  const ColumnGeometry at(pitch, columnHeight);
  // The headers line up with the mode box and the three edits. They use column offsets shifted
  // down by the caption height, because the labels sit on the panel, not in a column.
  AddHeader(QString::fromUtf8(QT_TRANSLATE_NOOP("Panel", "EQ Type")), top + at.mode.top(), panel);
  AddHeader(QString::fromUtf8(QT_TRANSLATE_NOOP("Panel", "Gain(dB)")), top + at.edits[0].top(), panel);
  AddHeader(QString::fromUtf8(QT_TRANSLATE_NOOP("Panel", "Fre(Hz)")), top + at.edits[1].top(), panel);
  AddHeader(QStringLiteral("Q"), top + at.edits[2].top(), panel);

  auto* box = NewControl<ScrollBox>(panel, group.scrollBox);
  box->setGeometry(HeaderWidth, top, shown * pitch, columnHeight);
  box->SetScrollBarShown(false);
  view.scrollBox = box;
  // The content is as wide as all the bands, which is wider than the box when it scrolls. The
  // box's own scroll bar is hidden, so the slider below is what moves it.
  auto* columns = new QWidget;
  columns->resize(BandCountOf(group) * pitch, columnHeight);
  for (int band = 1; band <= BandCountOf(group); ++band) {
    auto* column = new QWidget(columns);
    column->setGeometry((band - 1) * pitch, 0, pitch, columnHeight);
    view.columns.push_back(BuildColumn(group, band, at, handlers, column));
  }
  box->SetContent(columns);

  if (scrolled) {
    // MicPanScrollBar: one step per column that lies out of view.
    auto* scroller = NewControl<TrackBar>(panel, ControlName::MicPanScrollBar, Qt::Horizontal);
    // For example, a group of 16 bands shown 10 at a time gives a slider range of 0 to 6, one step
    // per hidden column.
    scroller->SetMax(BandCountOf(group) - shown);
    scroller->SetPosition(0);
    scroller->setGeometry(HeaderWidth, top + columnHeight + 2, shown * pitch, ScrollSliderHeight);
    scroller->OnChange = handlers.micBandScroll;
    view.scroller = scroller;
  }
  return view;
}
