#pragma once
// Fills the sheets of the seven channel pages: their row panels and their band panel, in the part of
// the page above the graph panel and left of the common band editor.

#include <vector>

#include "band_panel.h"
#include "page_rows.h"

class TabSheet;
struct ControlHandlers;

struct ChannelPageView {
  std::vector<RowView> rows;  // every row of the page, column by column
  BandPanelView bands;
};

ChannelPageView BuildChannelPage(int page, TabSheet& sheet, const ControlHandlers& handlers);
