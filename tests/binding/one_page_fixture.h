#pragma once
// One channel page on a bare widget, not the whole window: the page's controls with their handlers,
// the window's areas behind them, and the control table bound to that page alone. The page is the
// page on show to nothing (no page control, graph or band editor is built), so what a handler does
// beyond the page is left out.

#include <QTimer>
#include <QWidget>

#include "build_control_table.h"
#include "edit_history.h"
#include "page_control.h"
#include "panel_fixture.h"
#include "panel_window.h"
#include "window_areas.h"
#include "window_state.h"
#include "window_views.h"

// The page's window: what the binding asks of it goes to the areas, as the real window's does.
class OnePageWindow : public PanelWindow {
 public:
  OnePageWindow(int page, DeviceSession& device) : session(device) {
    views.channelPages[static_cast<std::size_t>(page)] = BuildChannelPage(page, sheet, areas.Handlers());
    bound = BoundControlsOf(views, host, *this);
    bound.session = &session;
    BuildControlTable(state.panel, bound);
  }
  ~OnePageWindow() override { ReleaseControlTable(state.panel, host); }

  void PhaseButtonClicked(BmpButton& sender) override { areas.pages.PhaseButtonClicked(sender); }
  void ToggleButtonClicked(BmpButton& sender) override { areas.pages.ToggleButtonClicked(sender); }
  void ChooseRadio(ParamAddress group, int index) override { areas.pages.ChooseRadio(group, index); }
  void BandModeChosen(ComboBox& sender) override { areas.bands.BandModeChosen(sender); }
  void AutoManualClicked(BmpButton& sender) override { areas.pages.AutoManualClicked(sender); }
  void PresetListChosen(ComboBox& sender) override { areas.pages.PresetListChosen(sender); }
  void PageButtonClicked(BmpButton& sender) override { areas.pages.PageButtonClicked(sender); }
  void DrawGraph(int band, int channel) override { areas.graph.DrawGraph(band, channel); }
  void LastChangeMoved() override { areas.graph.LastChangeMoved(); }

  DeviceSession& session;
  WindowState state;
  QWidget host;
  TabSheet sheet{QString(), &host};
  EditHistory history{&host, state.panel, session};
  QTimer graphTimer;
  WindowViews views;
  PanelControls bound;
  WindowAreas areas{state, views, history, *this, graphTimer, session};
};

// A test on one page: the page is built before the link connects.
class OnePageTest : public LinkedPanelTest {
 protected:
  void Build(int page) {
    session.dialogs = &shown;
    window = std::make_unique<OnePageWindow>(page, session);
    Connect();
  }
  void TearDown() override { window.reset(); }

  template <class T>
  T* C(const std::string& name) {
    T* control = window->host.findChild<T*>(QString::fromStdString(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  WindowState& State() { return window->state; }

  std::unique_ptr<OnePageWindow> window;
};
