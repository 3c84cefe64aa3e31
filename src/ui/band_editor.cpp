/*
 * Builds the band editor panel: a titled group, the title reading band 1 at first, with three
 * columns in BandEditorColumns order. Each column has a caption, a vertical slider, either end
 * labels or the gain scale, and a read-only edit with spin buttons beside it. All positions derive
 * from the given height and the constants here. The slider and spin callbacks come from the
 * handlers, and the controls are returned in BandEditorView.
 */
#include "band_editor.h"

#include "band_edit_metrics.h"
#include "control_factory.h"
#include "control_handlers.h"
#include "control_names.h"
#include "edit.h"
#include "label.h"
#include "panel.h"
#include "panel_tables.h"
#include "spin_buttons.h"
#include "theme.h"
#include "track_bar.h"
#include "window_metrics.h"

namespace {

// Columns start at Left + i * (ColumnWidth + Gap), so x is 3, 61 and 119.
constexpr int ColumnWidth = 57;
constexpr int Gap = 1;
constexpr int Left = 3;
constexpr int ScaleWidth = 30;  // the gain column's scale labels left of its slider

// The end labels of the frequency and Q columns, top and bottom; the gain column has a scale.
const char* const EndLabels[3][2] = {{"20600.0Hz", "19.7Hz"}, {nullptr, nullptr}, {"128.00", "0.40"}};

// The gain scale beside its slider, each mark at its own step (0.2 dB a step, 0 dB at 120). The
// slider ends at -24 dB, so the bottom mark reads "-24" where a "+24" would stand at no step at all.
const struct {
  const char* text;
  int step;
} GainScale[] = {{"+12﹣", 180}, {"+6 ﹣", 150}, {" 0 ﹣", 120}, {"-6 ﹣", 90},
                 {"-12﹣", 60},  {"-18 ﹣", 30}, {"-24﹣", 0}};

// A dim 10-point label placed at an exact rectangle; used for captions, end labels and scale
// marks.
Label* SmallLabel(const QString& text, const QRect& at, Qt::Alignment align, QWidget* parent) {
  auto* label = new Label(text, parent);
  label->setFont(theme::UiFont(10));
  label->SetFontColor(theme::DimText);
  label->setAlignment(align);
  label->setGeometry(at);
  return label;
}

}  // namespace

BandEditorView BuildBandEditor(int height, const ControlHandlers& handlers, QWidget* parent) {
  auto* group = NewControl<Panel>(parent, ControlName::EQCotrolGrop);
  BandEditorView view;
  view.group = group;
  group->setFixedSize(BandEditorWidth, height);

  auto* title =
      NewControl<Label>(group, ControlName::COMEQlabel, QString::fromUtf8(BandEditorTitlePrefix) + QStringLiteral("1"));
  title->setFont(theme::UiFont(12, true));
  title->setGeometry(Left + 2, 4, BandEditorWidth - 2 * Left, 18);
  view.title = title;

  // The edit row sits 6 px above the group's bottom, and the slider stops 16 px above it to leave
  // room for the bottom end label. For height 300: editTop 275, sliderBottom 259, slider 203 px
  // tall.
  const int captionTop = 24, endTop = 42, sliderTop = 56;
  const int editTop = height - 6 - BandEditHeight;
  const int sliderBottom = editTop - 16;
  for (int i = 0; i < 3; ++i) {
    const BandEditorColumn& c = BandEditorColumns[static_cast<std::size_t>(i)];
    const char* top = EndLabels[i][0];
    const char* bottom = EndLabels[i][1];
    const int x = Left + i * (ColumnWidth + Gap);
    // Only the middle column has null end labels, so it alone gets the scale.
    const bool scaled = top == nullptr;
    SmallLabel(QString::fromUtf8(c.caption), QRect(x, captionTop, ColumnWidth, 16), Qt::AlignCenter, group)
        ->setFont(theme::UiFont(12, true));

    auto* slider = NewControl<TrackBar>(group, c.slider, Qt::Vertical);
    slider->SetMax(c.max);
    slider->SetPosition(1);
    // A scaled slider starts after the scale's 30 px; the others are centred, at x + (57 - 22) / 2
    // = x + 17.
    const int sliderX = scaled ? x + ScaleWidth : x + (ColumnWidth - 22) / 2;
    slider->setGeometry(sliderX, sliderTop, 22, sliderBottom - sliderTop);
    if (scaled) {
      for (const auto& mark : GainScale) {
        // Each mark is centred on the slider's own position for its step, hence the 12 px label at
        // y - 6.
        const int y = sliderTop + slider->CentreAt(mark.step);
        SmallLabel(QString::fromUtf8(mark.text), QRect(x, y - 6, ScaleWidth, 12), Qt::AlignRight | Qt::AlignVCenter,
                   group);
      }
    } else {
      SmallLabel(QString::fromUtf8(top), QRect(x, endTop, ColumnWidth, 14), Qt::AlignCenter, group);
      SmallLabel(QString::fromUtf8(bottom), QRect(x, sliderBottom + 1, ColumnWidth, 14), Qt::AlignCenter, group);
    }

    auto* edit = NewControl<Edit>(group, c.edit);
    edit->setReadOnly(true);
    edit->setFont(theme::UiFont(11));
    edit->setAlignment(Qt::AlignCenter);
    edit->setTextMargins(0, 0, 0, 0);
    // The edit takes 57 - 12 = 45 px and the spin buttons fill the rest of the column.
    edit->setGeometry(x, editTop, ColumnWidth - BandSpinWidth, BandEditHeight);
    auto* spin = NewControl<SpinButtons>(group, c.spin);
    spin->setGeometry(x + ColumnWidth - BandSpinWidth, editTop, BandSpinWidth, BandEditHeight);
    slider->OnChange = handlers.bandSlider;
    spin->OnUpRightClick = handlers.spinUp;
    spin->OnDownLeftClick = handlers.spinDown;
    const auto column = static_cast<std::size_t>(i);
    view.sliders[column] = slider;
    view.spins[column] = spin;
    view.edits[column] = edit;
  }
  return view;
}
