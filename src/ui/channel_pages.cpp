/*
 * Lays out one channel page. It places a fixed-height strip at the top of the sheet, with the
 * page's row panels side by side, followed by the page's band panel. The right margin keeps the
 * strip clear of the common band editor. Page 1 is treated as the MIC page: its rows are stacked,
 * and its band panel uses the MIC column pitch and shows a fixed number of columns at a time.
 */
#include "channel_pages.h"

#include <QHBoxLayout>
#include <algorithm>
#include <QVBoxLayout>

#include "band_panel.h"
#include "page_control.h"
#include "page_rows.h"
#include "panel.h"
#include "window_metrics.h"

namespace {

constexpr int ColumnPitch = 65;

}  // namespace

ChannelPageView BuildChannelPage(int page, TabSheet& sheet, const ControlHandlers& handlers) {
  ChannelPageView view;
  auto* outer = new QVBoxLayout(&sheet);
  // The right margin leaves room for the common band editor plus a margin on each side of it.
  outer->setContentsMargins(PageMargin, 4, PageMargin + BandEditorWidth + PageMargin, 0);
  auto* content = new QWidget(&sheet);
  content->setFixedHeight(ChannelPageHeight);
  outer->addWidget(content);
  // The stretch under the content keeps the strip at the top of the sheet.
  outer->addStretch(1);

  auto* row = new QHBoxLayout(content);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(PageMargin);
  const std::vector<RowColumn>& columns = PageRows(page);
  const bool mic = page == 1;
  // Only page 0's row panels get a title.
  const QString title = page == 0 ? QString::fromUtf8(QT_TRANSLATE_NOOP("Panel", "Music Input")) : QString();
  // A panel whose captions and read-outs take more room gets more of the page, so that the sliders
  // of the page come out about equally long.
  for (const RowColumn& column : columns) {
    RowPanelView built =
        BuildRowPanel(column, mic ? RowForm::Stacked : RowForm::Beside, MetricsOf({column}), title, handlers, content);
    // The stretch factor is the panel's preferred width, kept at 1 or more. The band panel is
    // added with no stretch, since its size is fixed.
    row->addWidget(built.panel, std::max(1, built.panel->minimumSizeHint().width()));
    view.rows.insert(view.rows.end(), built.rows.begin(), built.rows.end());
  }
  const EqGroup& group = EqGroups[page];
  const int pitch = mic ? MicColumnPitch : ColumnPitch;
  // Pages other than MIC show every band at once, so their band panel never gets a scroller.
  const int shown = mic ? MicShownColumns : BandCountOf(group);
  view.bands = BuildBandPanel(group, pitch, shown, ChannelPageHeight, handlers, content);
  row->addWidget(view.bands.panel);
  return view;
}
