// The handles of the equaliser graph: a band handle dragged with the left button moves the band's
// frequency and gain, a filter handle its frequency; the right button held on a band handle steps
// the band's Q as the pointer moves sideways. Every change goes through the panel's value path, so
// the edits, sliders, image and device follow the handle. The 15 ms timer draws any change made
// elsewhere on the panel.

#include "graph_handlers.h"

#include <QTimer>
#include <algorithm>
#include <optional>

#include "band_handlers.h"
#include "binding_state.h"
#include "control_lookup.h"
#include "device_session.h"
#include "edit.h"
#include "graph_bands.h"
#include "graph_drawing.h"
#include "handle_drag.h"
#include "image.h"
#include "label.h"
#include "page_control.h"
#include "panel_tables.h"
#include "startup_state.h"
#include "value_ops.h"
#include "value_scales.h"
#include "window_state.h"

namespace {

constexpr int GainRole = 1, QRole = 2;  // past the band's frequency slot
constexpr int PlotQStepPixels = 3;      // over the plot a Q step needs a longer move than on the handle

int ChannelShown(const WindowState& state) { return ChannelOf(state.panel.binding.CurrentPageAddress); }
bool AutoMode(const DeviceSession& session) { return session.image.ViewTable[0][0] == 0; }
bool MusicLocked(const WindowState& state, const DeviceSession& session) {
  return PageOnShow(state.panel.table) == MusicPage && AutoMode(session);
}
bool IsBandHandle(int handle) { return handle >= 0 && handle < HighPassHandle; }

// The frequency slot of the pressed band handle's band, from the page's band number label: its
// caption is the band number, its Tag the channel and its Number the slot of band 1's frequency.
std::optional<ParamAddress> PressedBandAddress(const WindowState& state) {
  const int page = PageOnShow(state.panel.table), handle = state.graph.PressedHandle;
  if (page < 0 || page >= EqGroupCount || !IsBandHandle(handle)) return std::nullopt;
  const Label* number =
      state.panel.table.BandPointLabels[static_cast<std::size_t>(page)][static_cast<std::size_t>(handle)];
  if (!number) return std::nullopt;
  return (number->Tag << 8) + number->Number + BandRoleCount * (number->Caption().toInt() - 1);
}

// A new drag starts from the pressed handle's own values, so its first step that differs from them
// is applied whatever an earlier drag left behind.
void StartDragFromPressedHandle(WindowState& state, const DeviceSession& session) {
  GraphState& g = state.graph;
  if (IsBandHandle(g.PressedHandle)) {
    const auto address = PressedBandAddress(state);
    if (!address) return;
    g.SentFrequencyStep = static_cast<float>(ViewValue(session.image, *address));
    g.SentGainStep = static_cast<float>(ViewValue(session.image, *address + GainRole));
  } else if (const FilterRule* rule = FilterOfHandle(ChannelShown(state), g.PressedHandle)) {
    g.SentFrequencyStep = static_cast<float>(
        FilterStepOfValue(*rule, ViewValue(session.image, MakeAddress(ChannelShown(state), rule->frequencySlot))));
    g.SentGainStep = static_cast<float>(TextToIndex(ValueKind::Gain, 0.0));
  } else {
    return;
  }
  g.DragHandle = g.PressedHandle;
  g.DragFrequencyStep = g.SentFrequencyStep;
  g.DragGainStep = g.SentGainStep;
}

// A Q step acts on the band's Q edit only: when that edit is disabled the drag steps nothing.
void StepPressedBandQ(WindowState& state, ValueStep step) {
  const auto address = PressedBandAddress(state);
  if (address && state.panel.binding.CurrentEdit &&
      state.panel.binding.CurrentEdit == PrimaryAs<Edit>(state.panel.table, *address + QRole))
    CommitEdit(state.panel, step);
}

}  // namespace

GraphHandlers::GraphHandlers(WindowState& state, BandHandlers& bands, QTimer& timer, DeviceSession& session)
    : state_(state), bands_(bands), graphTimer_(timer), session_(session) {
  QObject::connect(&graphTimer_, &QTimer::timeout, &graphTimer_, [this] { OnGraphFollowTick(); });
}

void GraphHandlers::DrawGrid(int mode) { ::DrawGrid(state_.graphView, mode); }

// Nothing is drawn while the binding refreshes the panel: the refresh draws once it is done.
void GraphHandlers::DrawGraph(int band, int channel) {
  if (state_.panel.binding.BindingBusy) return;
  ::DrawGraph(state_.graphView, state_.graph, session_.image, state_.panel.table, band, channel);
}

void GraphHandlers::DrawSelectedBand() {
  const int page = SlotOf(state_.panel.binding.CurrentPageAddress);
  if (page >= EqGroupCount) return;  // the System page has no graph
  DrawGraph(state_.panel.binding.SelectedBand[static_cast<std::size_t>(page)],
            ChannelOf(state_.panel.binding.CurrentPageAddress));
}

bool GraphHandlers::ClickPressedBandEdit(int role) {
  const auto address = PressedBandAddress(state_);
  Edit* edit = address ? PrimaryAs<Edit>(state_.panel.table, *address + role) : nullptr;
  if (!edit) return false;
  if (edit->isEnabled()) bands_.BandEditClicked(*edit);
  return true;
}

void GraphHandlers::HandlePressed(Image& sender, Qt::MouseButton button, QPoint at) {
  GraphState& g = state_.graph;
  sender.setCursor(Qt::CrossCursor);
  g.PressPoint = {at.x(), at.y()};
  g.HandleDragging = true;
  g.PressedHandle = sender.Tag >= 0 && sender.Tag < GraphSlotCount ? sender.Tag : -1;
  if (g.PressedHandle == -1 || !state_.startup.finished) return;
  g.QDragMode = false;
  StartDragFromPressedHandle(state_, session_);
  const bool band = IsBandHandle(g.PressedHandle);
  if (button == Qt::LeftButton && !band) {
    const int slot = FilterSlotOfHandle(ChannelShown(state_), g.PressedHandle);
    if (slot >= 0) DrawGraph(slot, ChannelShown(state_));
  } else if (button == Qt::LeftButton) {
    if (!MusicLocked(state_, session_)) ClickPressedBandEdit(GainRole);
  } else if (button == Qt::RightButton && band && !MusicLocked(state_, session_)) {
    if (ClickPressedBandEdit(QRole)) g.QDragMode = true;
  }
}

void GraphHandlers::HandleMoved(Image& sender, QPoint at) {
  GraphState& g = state_.graph;
  if (!g.HandleDragging || !state_.startup.finished || g.PressedHandle == -1) return;
  if (g.QDragMode) {
    if (!IsBandHandle(g.PressedHandle)) return;
    const ValueStep step = at.x() > g.PressPoint.x   ? ValueStep::Up
                           : at.x() < g.PressPoint.x ? ValueStep::Down
                                                     : ValueStep::None;
    g.PressPoint = {at.x(), at.y()};
    g.DragHandle = g.PressedHandle;
    StepPressedBandQ(state_, step);
    return;
  }
  const HandleDrag drag{PageOnShow(state_.panel.table), g.PressedHandle, AutoMode(session_),
                        state_.graphView.Image1 ? state_.graphView.Image1->width() : 0,
                        state_.graphView.Image1 ? state_.graphView.Image1->height() : 0};
  const auto moved =
      DragHandleBy(drag, {sender.x(), sender.y(), sender.height()}, at.x() - g.PressPoint.x, at.y() - g.PressPoint.y);
  if (!moved) return;
  sender.move(moved->box.left, moved->box.top);
  g.DragFrequency = moved->frequency;
  g.DragGain = moved->gain;
  g.DragHandle = g.PressedHandle;
  g.DragFrequencyStep = static_cast<float>(TextToIndex(ValueKind::Frequency, g.DragFrequency));
  g.DragGainStep = static_cast<float>(TextToIndex(ValueKind::Gain, g.DragGain));
  if (g.DragFrequencyStep == g.SentFrequencyStep && g.DragGainStep == g.SentGainStep) return;
  ApplyHandleDrag();
}

void GraphHandlers::HandleReleased(Image& sender, Qt::MouseButton, QPoint) {
  GraphState& g = state_.graph;
  g.QDragMode = false;
  if (!g.HandleDragging) return;
  g.HandleDragging = false;
  sender.unsetCursor();
  if (!IsBandHandle(g.PressedHandle) || MusicLocked(state_, session_)) return;
  ClickPressedBandEdit(GainRole);
}

void GraphHandlers::PlotPointerMoved(Qt::MouseButtons buttons, QPoint at) {
  GraphState& g = state_.graph;
  if (!(buttons & Qt::RightButton) || !g.QDragMode || !IsBandHandle(g.PressedHandle)) return;
  ValueStep step;
  if (at.x() - g.PressPoint.x >= PlotQStepPixels)
    step = ValueStep::Up;
  else if (g.PressPoint.x - at.x() >= PlotQStepPixels)
    step = ValueStep::Down;
  else
    return;
  StepPressedBandQ(state_, step);
  // The timer draws the new Q while the button is still held.
  g.HandleDragging = false;
  g.PressPoint = {at.x(), at.y()};
  g.DragHandle = g.PressedHandle;
}

void GraphHandlers::PlotReleased(Qt::MouseButton button, QPoint) {
  GraphState& g = state_.graph;
  if (button != Qt::RightButton || !g.QDragMode || MusicLocked(state_, session_)) return;
  g.HandleDragging = false;
  g.QDragMode = false;
  if (IsBandHandle(g.PressedHandle)) ClickPressedBandEdit(GainRole);
}

void GraphHandlers::ReadoutReleased() {
  state_.graph.QDragMode = false;
  state_.graph.HandleDragging = false;
}

void GraphHandlers::OnGraphFollowTick() {
  const GraphState& g = state_.graph;
  if (!g.HandleDragging) ApplyHandleDrag();
  const bool caughtUp = !g.HandleDragging && state_.panel.binding.LastChangedAddress == g.DrawnAddress &&
                        state_.panel.binding.LastChangedValue == g.DrawnValue;
  if (caughtUp) graphTimer_.stop();
}

// Before the first show the graph timer is not running yet; the show starts it.
void GraphHandlers::LastChangeMoved() {
  if (state_.startup.finished && !graphTimer_.isActive()) graphTimer_.start();
}

void GraphHandlers::ApplyHandleDrag() {
  GraphState& g = state_.graph;
  const auto index = static_cast<std::size_t>(std::clamp(g.DragHandle, 0, GraphSlotCount - 1));
  const GraphBand& dragged = g.GraphBands[index];
  QWidget* frequency = dragged.frequencyControl;
  QWidget* gain = dragged.gainControl;
  const bool gainChanged = g.DragGainStep != g.SentGainStep;
  if (g.DragFrequencyStep != g.SentFrequencyStep) {
    const int step = static_cast<int>(g.DragFrequencyStep);
    const int v = dragged.filter ? FilterValueOfStep(*dragged.filter, step) : step;
    if (gainChanged && gain) {
      // The band goes out once, with the gain: its frame carries the new frequency too.
      ApplyValue(state_.panel, frequency, ValueStep::None, ApplyMode::ShowOnly, v);
      g.SentFrequencyStep = g.DragFrequencyStep;
      g.SentGainStep = g.DragGainStep;
      ApplyValue(state_.panel, gain, ValueStep::None, ApplyMode::Commit, g.DragGainStep);
    } else {
      ApplyValue(state_.panel, frequency, ValueStep::None, ApplyMode::Commit, v);
      g.SentFrequencyStep = g.DragFrequencyStep;
      if (gainChanged) g.SentGainStep = g.DragGainStep;
    }
  } else if (gainChanged) {
    g.SentGainStep = g.DragGainStep;
    ApplyValue(state_.panel, gain, ValueStep::None, ApplyMode::Commit, g.DragGainStep);
  }

  const ParamAddress changed = state_.panel.binding.LastChangedAddress;
  if (changed == g.DrawnAddress && state_.panel.binding.LastChangedValue == g.DrawnValue) return;
  g.DrawnAddress = changed;
  g.DrawnValue = state_.panel.binding.LastChangedValue;
  // Only a band or filter of the channel on show changes what the graph shows.
  const BandLocation located = LocateBand(changed);
  if (located == NoGraphBand || located == NotAnEqSlot || ChannelOf(changed) != ChannelShown(state_)) return;
  DrawGraph(located.band, ChannelOf(changed));
}

void GraphHandlers::HandlePointerMoved(Image& handle, Qt::MouseButtons buttons, QPoint at) {
  if (buttons == Qt::NoButton || (buttons & Qt::LeftButton)) {
    HandleMoved(handle, at);
    return;
  }
  QWidget* area = handle.parentWidget();
  const QPoint inArea = handle.mapToParent(at);
  QWidget* under = area ? area->childAt(inArea) : nullptr;
  if (auto* other = qobject_cast<Image*>(under); other && other != state_.graphView.Image1)
    HandleMoved(*other, other->mapFromParent(inArea));
  else if (under && under == state_.graphView.Image1)
    PlotPointerMoved(buttons, state_.graphView.Image1->mapFromParent(inArea));
}

void GraphHandlers::HandlePointerReleased(Image& handle, Qt::MouseButton button, QPoint at) {
  QWidget* area = handle.parentWidget();
  const QPoint inArea = handle.mapToParent(at);
  QWidget* under = area ? area->childAt(inArea) : nullptr;
  auto* other = qobject_cast<Image*>(under);
  if (button == Qt::LeftButton || other == &handle)
    HandleReleased(handle, button, at);
  else if (other && other != state_.graphView.Image1)
    HandleReleased(*other, button, other->mapFromParent(inArea));
  else if (under && under == state_.graphView.Image1)
    PlotReleased(button, state_.graphView.Image1->mapFromParent(inArea));
  else
    ReadoutReleased();  // the read-out, the notice, or anywhere off the plot: the drag ends
  handle.unsetCursor();
}
