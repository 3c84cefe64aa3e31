/*
 * Builds the equaliser graph panel: an outer panel with the plot area on top and the bottom bar
 * below, returned as a GraphPanelView of widget pointers whose widgets belong to their Qt parents.
 * Each control is made through NewControl under its ControlName and gets its mouse or click events
 * from the ControlHandlers passed in, so this code only lays out and wires. In the plot area only
 * the plot image sits in a layout; the read-out, the EQ PASS notice, the handles and the mode
 * images are loose children that are placed by position over it. The bottom bar's buttons come
 * from the rows of BottomBarRows, taken in order.
 */
#include "graph_panel.h"

#include <QHBoxLayout>
#include <tuple>
#include <QVBoxLayout>

#include "bmp_button.h"
#include "button_looks.h"
#include "control_factory.h"
#include "control_handlers.h"
#include "control_names.h"
#include "graph_state.h"
#include "image.h"
#include "label.h"
#include "panel.h"
#include "panel_tables.h"
#include "pictures.h"
#include "theme.h"

namespace {

// Pixel margins around the plot area in BuildGraphPanel's layout: left, top and right of it.
constexpr int PlotLeft = 40;
constexpr int PlotTop = 13;
constexpr int PlotRight = 13;
constexpr int AxisLabelsHeight = 18;
// The bar's fixed height; with its 4 px top and bottom contents margins, 32 - 4 - 4 leaves 24 px
// for the buttons.
constexpr int BottomBarHeight = 32;
// The width each look in BarButton gives a row button.
constexpr int BarButtonWidth = 92;
constexpr int HistoryButtonWidth = 28;
constexpr int SyncStateWidth = 190;
// The least plot height at which the gain labels, the handles and the read-out still lie apart.
constexpr int MinimumPlotHeight = 160;

// The plot is the only widget in this layout, so it fills the area; every other child is left to
// be moved and sized by hand.
void BuildPlotArea(Panel& area, const ControlHandlers& handlers, GraphPanelView& view) {
  auto* layout = new QVBoxLayout(&area);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* plot = NewControl<Image>(&area, ControlName::Image1);
  plot->OnMouseMove = handlers.plotMove;
  plot->OnMouseUp = handlers.plotUp;
  layout->addWidget(plot);
  view.Image1 = plot;

  auto* readout = NewControl<Label>(&area, ControlName::EQlabel);
  readout->setFont(theme::UiFont(12, true));
  readout->SetFontColor(QColor(199, 255, 255));
  readout->setAlignment(Qt::AlignCenter);
  readout->resize(110, 48);  // three lines: gain, Q and frequency; the graph places it by its handle
  readout->OnMouseUp = handlers.readoutUp;
  view.EQlabel = readout;

  auto* pass =
      NewControl<Label>(&area, ControlName::EQPassLabel, QString::fromUtf8(QT_TRANSLATE_NOOP("Panel", "EQ PASS")));
  pass->setFont(theme::UiFont(14, true));
  pass->SetFontColor(QColor(255, 120, 40));
  // adjustSize comes after setFont so the notice is sized for its 14 pt bold caption.
  pass->move(10, 6);
  pass->adjustSize();
  pass->hide();
  pass->OnMouseUp = handlers.readoutUp;
  view.EQPassLabel = pass;

  // Slots from HighPassHandle on are filter handles, and LowPassHandle takes the low-pass picture;
  // every handle's press, move and release go to the handle handlers.
  for (int i = 0; i < GraphSlotCount; ++i) {
    const bool filter = i >= HighPassHandle;
    auto* handle = NewControl<Image>(&area, GraphHandleName(i));
    handle->SetPicture(filter ? FilterHandlePicture(i == LowPassHandle) : BandHandlePicture());
    handle->resize(filter ? FilterHandleSize : BandHandleSize);
    handle->hide();
    handle->OnMouseDown = handlers.handleDown;
    handle->OnMouseMove = handlers.handleMove;
    handle->OnMouseUp = handlers.handleUp;
    view.handles[static_cast<std::size_t>(i)] = handle;
  }

  // The mode images of the bands take their on and off looks from these.
  for (int on = 0; on < 2; ++on)
    for (int mode = 0; mode < 3; ++mode) {
      // on picks the names and the view array: the first pass fills the off images, the second the
      // on images, each indexed by mode.
      auto* image = NewControl<Image>(&area, (on ? ControlName::ModeOnImages : ControlName::ModeOffImages)[mode]);
      image->SetPicture(ModePicture(mode, on == 1));
      image->resize(ModeImageSize);
      image->hide();
      (on ? view.modeOnImages : view.modeOffImages)[static_cast<std::size_t>(mode)] = image;
    }
}

// A button of the bottom bar: a command, an on/off button or one of a pair (the Sing/Disco pair
// keeps its off look apart).
BmpButton* BarButton(QWidget* parent, const RowButton& entry, int row, const Event<BmpButton&>& handler) {
  auto* button = NewControl<BmpButton>(parent, entry.name, FromUtf8(entry.caption));
  // The look depends only on the row: EqResetRow gives a command, SingDiscoRow the pair look, any
  // other row on/off.
  if (row == EqResetRow)
    LookCommand(*button, BarButtonWidth);
  else if (row == SingDiscoRow)
    LookSingDisco(*button, BarButtonWidth);
  else
    LookOnOff(*button, BarButtonWidth);
  button->OnClick = handler;
  return button;
}

// The buttons of a bottom bar row, each with its handler, into the view's fields for them.
using ButtonField = std::pair<BmpButton**, const Event<BmpButton&>*>;
// The i-th field takes the i-th button of the row, in the order given, so the row must hold at
// least as many buttons as there are fields.
void AddRowButtons(QHBoxLayout* layout, QWidget* parent, int row, std::initializer_list<ButtonField> into) {
  const std::vector<RowButton>& buttons = BottomBarRows()[static_cast<std::size_t>(row)].buttons;
  std::size_t i = 0;
  for (const auto& [field, handler] : into) {
    *field = BarButton(parent, buttons[i++], row, *handler);
    layout->addWidget(*field);
  }
}

BottomBarView BuildBottomBar(const ControlHandlers& handlers, QWidget* parent) {
  BottomBarView view;
  // The name is passed as it stands, not from ControlName.
  auto* bar = NewControl<Panel>(parent, "RzGroupBox3");
  view.bar = bar;
  bar->SetColor(QColor(34, 34, 34));
  bar->SetBorderColor(QColor(70, 70, 70));
  bar->SetRadius(4);
  bar->setFixedHeight(BottomBarHeight);
  auto* layout = new QHBoxLayout(bar);
  layout->setContentsMargins(8, 4, 8, 4);
  layout->setSpacing(6);
  // LinkBtn takes the row's first button and UnLinkBtn its second.
  AddRowButtons(layout, bar, LinkPairRow,
                {{&view.LinkBtn, &handlers.connect}, {&view.UnLinkBtn, &handlers.disconnect}});
  layout->addSpacing(6);
  // The undo and redo buttons share one build; only name, glyph, texts and view field differ
  // between the two passes.
  for (const auto& [name, glyph, action, hint, field] :
       {std::tuple{ControlName::UndoBtn, u"\u21B6", QT_TRANSLATE_NOOP("Panel", "Undo"),
                   QT_TRANSLATE_NOOP("Panel", "Undo (Ctrl+Z)"), &view.UndoBtn},
        std::tuple{ControlName::RedoBtn, u"\u21B7", QT_TRANSLATE_NOOP("Panel", "Redo"),
                   QT_TRANSLATE_NOOP("Panel", "Redo (Ctrl+Shift+Z)"), &view.RedoBtn}}) {
    auto* button = NewControl<BmpButton>(bar, name, QString::fromUtf16(glyph));
    LookCommand(*button, HistoryButtonWidth);
    button->setAccessibleName(QString::fromUtf8(action));  // the glyph says nothing to a screen reader
    button->setFont(theme::UiFont(17, true));
    button->setToolTip(QString::fromUtf8(hint));
    button->setEnabled(false);
    layout->addWidget(button);
    *field = button;
  }
  // Room-correction filters in and out: as small as the history buttons, the bar has no more room.
  auto* filters = NewControl<BmpButton>(bar, ControlName::FilterMenuBtn, QString::fromUtf16(u"\u21C5"));
  LookCommand(*filters, HistoryButtonWidth);
  filters->setAccessibleName(QString::fromUtf8(QT_TRANSLATE_NOOP("Panel", "Import or export filters")));
  filters->setFont(theme::UiFont(17, true));
  filters->setToolTip(QString::fromUtf8(
      QT_TRANSLATE_NOOP("Panel", "Import filters… / Export filters… (REW filter text) for the channel on show")));
  filters->OnClick = handlers.filterMenu;
  layout->addWidget(filters);
  view.FilterMenuBtn = filters;
  // The label gets no text here; its minimum width keeps room for the sync state.
  auto* sync = NewControl<Label>(bar, ControlName::SyncStateLabel);
  sync->SetFontColor(QColor(200, 210, 225));
  sync->setMinimumWidth(SyncStateWidth);
  layout->addSpacing(6);
  layout->addWidget(sync);
  // With the second stretch below, the free width splits evenly on both sides of the mode group,
  // which keeps it centred between the sync label and the reset buttons.
  layout->addStretch(1);
  view.SyncStateLabel = sync;

  auto* modes = NewControl<Panel>(bar, ControlName::SingleDiscoGrop);
  modes->SetColor(QColor());
  modes->SetBorderColor(QColor());
  auto* modeLayout = new QHBoxLayout(modes);
  modeLayout->setContentsMargins(0, 0, 0, 0);
  modeLayout->setSpacing(6);
  view.SingleDiscoGrop = modes;
  // Hidden on some pages, it keeps its room: the bar needs it on the others, and the buttons beside it
  // stay where they are from page to page.
  QSizePolicy keepsRoom = modes->sizePolicy();
  keepsRoom.setRetainSizeWhenHidden(true);
  modes->setSizePolicy(keepsRoom);
  // Both buttons share one handler, which receives the clicked BmpButton; the same holds for the
  // Sing and Disco pair.
  AddRowButtons(modeLayout, modes, AutoManualRow,
                {{&view.AutoModeBtn, &handlers.autoManual}, {&view.ManulModeBtn, &handlers.autoManual}});
  modeLayout->addSpacing(18);
  AddRowButtons(modeLayout, modes, SingDiscoRow,
                {{&view.SingModeBtn, &handlers.singDisco}, {&view.DiscoModeBtn, &handlers.singDisco}});
  layout->addWidget(modes);
  layout->addStretch(1);

  AddRowButtons(layout, bar, EqResetRow, {{&view.EQResetBtn, &handlers.eqReset}});
  AddRowButtons(layout, bar, EqPassRow, {{&view.MusEQAllpassBtn, &handlers.eqPass}});
  return view;
}

}  // namespace

// The plot area is built and wired before the panel's layout exists; adding it to plotRow
// afterwards only places it.
GraphPanelView BuildGraphPanel(const ControlHandlers& handlers, QWidget* parent) {
  GraphPanelView view;
  auto* panel = NewControl<Panel>(parent, ControlName::AdvPanel1);
  view.AdvPanel1 = panel;
  panel->SetColor(theme::GraphPanel);
  panel->SetBorderColor(Qt::white);
  panel->SetRadius(0);

  auto* area = NewControl<Panel>(panel, ControlName::AdvPanel2);
  area->SetColor(theme::GraphArea);
  area->SetBorderColor(QColor());
  area->SetRadius(0);
  view.AdvPanel2 = area;
  // Below this height the area stops shrinking, whatever the window does.
  area->setMinimumHeight(MinimumPlotHeight);
  BuildPlotArea(*area, handlers, view);

  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, PlotTop, 0, 4);
  layout->setSpacing(0);
  auto* plotRow = new QHBoxLayout;
  plotRow->setContentsMargins(PlotLeft, 0, PlotRight, 0);
  plotRow->addWidget(area);
  // Stretch 1 gives all spare height to the plot row; the axis-label gap and the bar keep their
  // fixed heights.
  layout->addLayout(plotRow, 1);
  layout->addSpacing(AxisLabelsHeight);
  auto* barRow = new QHBoxLayout;
  barRow->setContentsMargins(4, 0, 4, 0);
  // The bar is built with the panel as its parent and then placed in its own row with 4 px side
  // margins.
  view.bottomBar = BuildBottomBar(handlers, panel);
  barRow->addWidget(view.bottomBar.bar);
  layout->addLayout(barRow);
  return view;
}
