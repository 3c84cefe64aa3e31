#pragma once
// How small the main window's client area can become: as small as its regions' layouts allow on every
// page and in the language on show (the title, the page bar's buttons and master volumes, every
// page's rows and bands beside the band editor, a plot still readable above the whole bottom bar),
// and no smaller. Where the screen is smaller still, the window takes the screen's size and its
// content scrolls.

#include <QSize>

struct WindowViews;

QSize ClientMinimum(const WindowViews& views);
