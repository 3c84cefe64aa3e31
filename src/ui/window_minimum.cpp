#include "window_minimum.h"

#include <QLayout>
#include <algorithm>

#include "page_control.h"
#include "panel.h"
#include "window_metrics.h"
#include "window_views.h"

QSize ClientMinimum(const WindowViews& views) {
  // The page control needs what its largest page needs; the graph panel, hidden on the System page,
  // is measured by its layout, which does not mind that.
  const QSize pages = views.pages->minimumSizeHint();
  const QSize graph = views.graph.AdvPanel1->layout()->minimumSize();
  const int width = std::max({TitleBarMinimumWidth(views.titleBar), views.pageBar.bar->minimumSizeHint().width(),
                              pages.width(), graph.width()});
  const int height = std::max(PageAreaTop + pages.height(), GraphPanelTop + graph.height());
  return {width, height};
}
