#pragma once
// Builds the title bar (the title picture Image2, the title Label77 and the minimise, maximise and
// close buttons) and the page bar TopTileGrop (the page buttons, the master volumes MUSBarBox and
// the hidden status label LinkLabel) on the main window.

#include <array>
#include <vector>

#include "page_rows.h"
#include "panel_tables.h"

class BmpButton;
class Image;
class Label;
class Panel;
class QWidget;
struct ControlHandlers;

struct TitleBarView {
  Image* picture = nullptr;
  Label* title = nullptr;
  BmpButton* minimise = nullptr;  // RzBmpButton2
  BmpButton* maximise = nullptr;  // RzBmpButton1
  BmpButton* close = nullptr;     // RzBmpButton3
  BmpButton* language = nullptr;  // shows the language in its own name; a click offers the others
};

struct PageBarView {
  Panel* bar = nullptr;
  std::array<BmpButton*, PageCount> pageButtons{};
  std::vector<RowView> volumes;  // the master volumes, in the order of their rows
  Label* linkLabel = nullptr;
};

// The window buttons are the shell's: it wires them itself.
TitleBarView BuildTitleBar(QWidget* form);
PageBarView BuildPageBar(const ControlHandlers& handlers, QWidget* form);
// Places the title bar's parts at the top of a client area of the given width.
void PlaceTitleBar(const TitleBarView& view, int width);
// The narrowest title bar in which the title, the language button and the window buttons lie apart.
int TitleBarMinimumWidth(const TitleBarView& view);
