#pragma once
// The binding data every control of the panel carries: an integer Tag (the parameter address once the
// control table has stamped it, or a page index, or a channel) and what the handlers keep on it: the
// value kind it shows its value in, an on/off state, and its place or a number of its own. Data for
// the handlers, never shown.

#include <functional>
#include <optional>

#include "value_kind.h"

class QObject;

struct ControlData {
  virtual ~ControlData() = default;
  int Tag = 0;
  // The kind an edit, a read-out pane or a list shows its value in; none for the other controls.
  std::optional<ValueKind> Kind;
  // An on/off button's state; a phase button is on while it shows "+".
  bool On = false;
  // A radio or pair button's place in its group, a band mode image's mode, a volume slider's place in
  // its triple (0 master, 1 start, 2 limit), a volume pane's last position, a band number's first
  // frequency slot.
  int Number = 0;
};

// A control's event: one handler at a time, called with the sender, as the form's shared handlers
// expect. Empty until a handler is assigned.
template <class... Args>
using Event = std::function<void(Args...)>;

// The binding data of any of our controls; null for other objects.
inline ControlData* ControlDataOf(QObject* object) { return dynamic_cast<ControlData*>(object); }
