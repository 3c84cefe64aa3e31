#pragma once
// Every control the window's builders made, as they handed them back. The window's areas reach
// their controls through these, and the window fills what the binding reaches from them.

#include <array>
#include <optional>
#include <vector>

#include "band_editor.h"
#include "button_templates.h"
#include "channel_pages.h"
#include "control_table.h"
#include "graph_panel.h"
#include "system_page.h"
#include "window_bars.h"

class PageControl;
class PanelWindow;

// Controls the window keeps out of sight: the placeholder edit in the control table's cells of slots
// without a control of their own, and the band slider all band frequencies share.
struct HiddenControlsView {
  Edit* Example = nullptr;
  TrackBar* MusEQTrackBar1 = nullptr;
};

struct WindowViews {
  TitleBarView titleBar;
  PageBarView pageBar;
  Panel* pageArea = nullptr;     // RzGroupBox2
  PageControl* pages = nullptr;  // FormPageItem
  std::array<ChannelPageView, SystemPage> channelPages;
  SystemPageView systemPage;
  BandEditorView bandEditor;
  GraphPanelView graph;
  LockPanelView lock;
  HiddenControlsView hidden;
  std::optional<ButtonTemplates> buttonTemplates;  // made with the hidden controls
};

// The built controls of a row of the tables; null for a row the window has not built.
const RowView* RowViewOf(const WindowViews& views, const PageRow& row);
// The buttons of the radio group of a parameter in index order; none for an address of no group.
std::vector<BmpButton*> RadioButtonsOf(const WindowViews& views, ParamAddress group);
// The master, start and limit volume sliders of the Music, MIC and Effect channels.
using VolumeSliders = std::array<TrackBar*, 3>;
std::array<VolumeSliders, 3> VolumeTriplesOf(const WindowViews& views);
// What the binding reaches of the window: form, the window itself; window, its page handlers.
PanelControls BoundControlsOf(const WindowViews& views, QWidget& form, PanelWindow& window);
