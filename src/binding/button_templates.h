#pragma once
// The pictures page buttons and radio groups take as their state changes: a page button's look
// unselected and selected, and a radio button's look released, released and greyed, and pressed and
// greyed. The window makes them once and hands them to the binding with its controls.

#include <QPixmap>

struct ButtonTemplates {
  QPixmap pageOff;
  QPixmap pageSelected;
  QPixmap radioReleased;
  QPixmap radioReleasedGreyed;
  QPixmap radioPressedGreyed;
};
