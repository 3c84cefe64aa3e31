#pragma once
// Typed look-ups in the control table: a cell's control when it is of the wanted class, else null.
// Every address read from a control's Tag goes through these, so a stray Tag indexes nothing.

#include <QWidget>

#include "control_data.h"
#include "control_table.h"
#include "device_session.h"
#include "page_control.h"

template <class T>
T* PrimaryAs(const ControlTable& table, ParamAddress address) {
  return qobject_cast<T*>(CellOf(table.PrimaryControls, address));
}

template <class T>
T* ReadoutAs(const ControlTable& table, ParamAddress address) {
  return qobject_cast<T*>(CellOf(table.ReadoutControls, address));
}

template <class T>
T* StepAs(const ControlTable& table, ParamAddress address) {
  return qobject_cast<T*>(CellOf(table.StepControls, address));
}

template <class T>
T* TripleAs(const ControlTable& table, ParamAddress address, int index) {
  return qobject_cast<T*>(TripleOf(table, address, index));
}

// The page on show (0 Music .. 7 System), or -1 before the window has its controls.
inline int PageOnShow(const ControlTable& table) {
  const PageControl* pages = BoundPanel(table).FormPageItem;
  return pages ? pages->ActivePageIndex() : -1;
}
