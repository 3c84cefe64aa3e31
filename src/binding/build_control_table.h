#pragma once
// Fills the control table from the window's controls and stamps each bound control with its
// parameter address, once, when the window is first shown; and empties it again when the window
// goes away, so nothing refers to controls that no longer exist.

class QWidget;
struct PanelControls;
struct PanelState;

// controls: the window's single controls, which the window keeps while it lives; their form holds
// every named control of the table's cells.
void BuildControlTable(PanelState& panel, const PanelControls& controls);
// Empties the table and the binding's references if they belong to this form.
void ReleaseControlTable(PanelState& panel, const QWidget& form);
