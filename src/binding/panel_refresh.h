#pragma once
// Showing the image on the controls: after a download, a bank or MIC group switch and an equaliser
// reset, every control is set from the slot it is bound to, mostly through the same handlers a
// user's action runs, with sending suppressed so that nothing goes back to the device.

#include "band_defaults.h"
#include "param_image.h"

struct PanelState;

// The band editor's title for the band it edits (EditorBand), and the System page's current preset,
// in the current language.
void ShowBandEditorTitle(PanelState& panel);
void ShowCurrentMode(PanelState& panel, int preset);

// which: a channel 0..9 (2 counts as 1, whose controls the MIC page shares) or 20 for all. The
// Auto/Manual pair, the EQ-pass button, the System page, the preset list, the common band editor,
// the graph and the panel lock are redone whatever which is.
void RefreshPanel(PanelState& panel, int which);
// Points "EQ pass" at the EQ-pass slot of the page on show and shows its state. The System page has
// no equaliser: the button keeps its binding there.
void RebindEqPassButton(PanelState& panel);
// The preset list shows "n-name" for the device's presets, with the preset of this index chosen
// (-1 none); nothing else runs.
void ShowPresetNames(PanelState& panel, int index);
// The common band editor edits one band of the page on show, never one out of sight.
// FollowLastChange binds it to the band of the address, a frequency, gain or Q field of the page on
// show (its Q column to a changed Q, else to the Q of the band's mode); a mode field of that page
// keeps the band and shows its values again. False, and nothing changes, for any other address.
bool FollowLastChange(PanelState& panel, ParamAddress address);
// Binds the editor to the selected band of the page on show, band 1 when the selection is a filter;
// on a page without an equaliser the editor is unbound, shows nothing and is disabled.
void ShowSelectedBandInEditor(PanelState& panel);
// The editor's sliders show the slots they are bound to, and its edits what its sliders show; it is
// enabled while its band's own edits are.
void ShowBandEditorValues(PanelState& panel);
// Factory values into every band of a channel 0..8 or of all (20), then a refresh of it. A single
// channel's bands are also sent; all channels (at start-up) only fill the image, both Music banks.
void ResetEqualisers(PanelState& panel, int which);
