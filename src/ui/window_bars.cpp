/*
 * Builds the title bar's parts and the page bar on the main window. The title bar has no layout:
 * its parts are placed by coordinates in PlaceTitleBar, which must run after BuildTitleBar and
 * again whenever the client width changes. TitleBarMinimumWidth reads the title's width as fixed
 * by adjustSize when it was built. The page bar uses a layout: the page buttons sit on the left
 * and the master volumes take the remaining width.
 */
#include "window_bars.h"

#include <QHBoxLayout>
#include <algorithm>

#include "bmp_button.h"
#include "button_looks.h"
#include "control_factory.h"
#include "control_handlers.h"
#include "control_names.h"
#include "image.h"
#include "label.h"
#include "language.h"
#include "panel.h"
#include "page_rows.h"
#include "panel_tables.h"
#include "pictures.h"
#include "status_pane.h"
#include "theme.h"
#include "track_bar.h"
#include "window_metrics.h"

namespace {

constexpr int LanguageButtonWidth = 84;
constexpr int LanguageButtonGap = 8;  // to the window buttons, and at least to the title
constexpr int TitleIndent = 10;
// A window button's width plus a 2 px gap.
constexpr int WindowButtonPitch = WindowButtonSize.width() + 2;

// The object names in the order minimise, maximise, close, matching the glyphs and the view fields
// used in BuildTitleBar.
const char* const WindowButtons[3] = {"RzBmpButton2", "RzBmpButton1", "RzBmpButton3"};
// They show glyphs only; screen readers read these.
const char* const WindowButtonNames[3] = {QT_TRANSLATE_NOOP("Panel", "Minimise"),
                                          QT_TRANSLATE_NOOP("Panel", "Maximise"), QT_TRANSLATE_NOOP("Panel", "Close")};

// One master volume: caption, slider and read-out. The captions share one width so that the three
// sliders are equally long.
QWidget* MasterVolume(const PageRow& row, int captionWidth, const ControlHandlers& handlers, RowView& view,
                      QWidget* parent) {
  // The caption has a fixed width and is right-aligned. The slider takes stretch 1 with a minimum
  // of 50 px, and the read-out is fixed at 26×18.
  auto* cell = new QWidget(parent);
  auto* layout = new QHBoxLayout(cell);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  auto* caption = new Label(FromUtf8(row.caption), cell);
  caption->setFont(theme::UiFont(12, true));
  caption->setFixedWidth(captionWidth);
  caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  layout->addWidget(caption);
  auto* slider = NewRowSlider(row, handlers, cell);
  view.slider = slider;
  slider->setMinimumWidth(50);
  layout->addWidget(slider, 1);
  auto* pane = NewRowPane(row, cell);
  pane->setFixedSize(26, 18);
  layout->addWidget(pane);
  view.pane = pane;
  return cell;
}

}  // namespace

TitleBarView BuildTitleBar(QWidget* form) {
  TitleBarView view;
  auto* picture = NewControl<Image>(form, "Image2");
  picture->SetStretch(true);
  // The picture is rendered at ClientWidth×TitleHeight and stretched to whatever width
  // PlaceTitleBar gives it.
  picture->SetPicture(TitlePicture(QSize(ClientWidth, TitleHeight)));
  // Drawn-only parts of the title belong to the window's surface: a press on them moves the window.
  picture->setAttribute(Qt::WA_TransparentForMouseEvents);
  view.picture = picture;

  auto* title = NewControl<Label>(form, "Label77", QStringLiteral("Zadav Udedaz Evavozazad Ov 1.1.6"));
  title->setFont(theme::UiFont(15));
  title->SetFontColor(Qt::white);
  title->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Fixes the title's width, which both placement and TitleBarMinimumWidth rely on.
  title->adjustSize();
  view.title = title;

  const WindowGlyph glyphs[3] = {WindowGlyph::Minimise, WindowGlyph::Maximise, WindowGlyph::Close};
  BmpButton** const buttons[3] = {&view.minimise, &view.maximise, &view.close};
  for (int i = 0; i < 3; ++i) {
    auto* button = NewControl<BmpButton>(form, WindowButtons[i]);
    LookWindow(*button, glyphs[i]);
    button->setAccessibleName(QString::fromLatin1(WindowButtonNames[i]));
    *buttons[i] = button;
  }
  view.language = NewControl<BmpButton>(form, ControlName::LanguageBtn, LanguageName(CurrentLanguage()));
  LookCommand(*view.language, LanguageButtonWidth);
  view.language->setToolTip(QString::fromUtf8(QT_TRANSLATE_NOOP("Panel", "Language")));
  return view;
}

void PlaceTitleBar(const TitleBarView& view, int width) {
  view.picture->setGeometry(0, 0, width, TitleHeight);
  // Centres the title vertically within the height above the page bar.
  view.title->move(TitleIndent, (PageBarTop - view.title->height()) / 2);
  BmpButton* const buttons[3] = {view.minimise, view.maximise, view.close};
  // Right-aligned from the edge: with a pitch p, minimise sits at width−3p−2, maximise at
  // width−2p−2 and close at width−p−2, all at y=1.
  for (int i = 0; i < 3; ++i) buttons[i]->move(width - (3 - i) * WindowButtonPitch - 2, 1);
  // The language button sits left of minimise by its width plus the gap, centred vertically on the
  // window buttons' height, with +1 for their y offset of 1.
  view.language->move(buttons[0]->x() - LanguageButtonWidth - LanguageButtonGap,
                      (WindowButtonSize.height() - view.language->height()) / 2 + 1);
}

int TitleBarMinimumWidth(const TitleBarView& view) {
  // The inverse of PlaceTitleBar: the language button's left edge,
  // width−3p−2−LanguageButtonWidth−LanguageButtonGap, must be at least one gap past the title's
  // right edge. Solving for width gives this sum.
  return TitleIndent + view.title->width() + LanguageButtonGap + LanguageButtonWidth + LanguageButtonGap +
         3 * WindowButtonPitch + 2;
}

PageBarView BuildPageBar(const ControlHandlers& handlers, QWidget* form) {
  auto* bar = NewControl<Panel>(form, ControlName::TopTileGrop);
  PageBarView view;
  view.bar = bar;
  bar->SetColor(QColor(4, 30, 96));
  bar->SetBorderColor(QColor());
  bar->SetRadius(0);
  auto* layout = new QHBoxLayout(bar);
  layout->setContentsMargins(4, 2, 6, 2);
  layout->setSpacing(2);
  // Each page button carries its page index in Tag, so the one shared handler can tell which page
  // was picked.
  for (int page = 0; page < PageCount; ++page) {
    auto* button = NewControl<BmpButton>(bar, Pages[page].button, QString::fromUtf8(Pages[page].buttonCaption));
    LookPage(*button);
    button->Tag = page;
    button->OnClick = handlers.pageButton;
    layout->addWidget(button);
    view.pageButtons[static_cast<std::size_t>(page)] = button;
  }
  layout->addSpacing(8);

  auto* volumes = NewControl<Panel>(bar, ControlName::MUSBarBox);
  volumes->SetColor(QColor());
  volumes->SetBorderColor(QColor());
  auto* volumeLayout = new QHBoxLayout(volumes);
  volumeLayout->setContentsMargins(0, 0, 0, 0);
  volumeLayout->setSpacing(10);
  // Every master-volume caption is measured in the bold 12 pt font. The widest, plus 2 px, becomes
  // the width of all of them, so the three sliders come out equally long.
  const QFontMetrics captions(theme::UiFont(12, true));
  int captionWidth = 0;
  for (const PageRow& row : MasterVolumeRows())
    captionWidth = std::max(captionWidth, captions.horizontalAdvance(FromUtf8(row.caption)));
  for (const PageRow& row : MasterVolumeRows()) {
    RowView& built = view.volumes.emplace_back();
    built.row = &row;
    // Each volume cell gets stretch 1, so the cells share the bar's spare width equally.
    volumeLayout->addWidget(MasterVolume(row, captionWidth + 2, handlers, built, volumes), 1);
  }
  layout->addWidget(volumes, 1);

  // The link label is built hidden.
  view.linkLabel = NewControl<Label>(bar, ControlName::LinkLabel);
  view.linkLabel->hide();
  return view;
}
