#pragma once
// The equaliser graph: its drawing, the handles dragged with the mouse, and the follow-up draw's
// timer.

#include <QPoint>

class BandHandlers;
class DeviceSession;
class Image;
class QTimer;
struct WindowState;

class GraphHandlers {
 public:
  // state: the graph's state and view, the binding's and the start-up state; bands: a pressed handle
  // makes its band's edit the current one; timer: the follow-up draw's.
  GraphHandlers(WindowState& state, BandHandlers& bands, QTimer& timer, DeviceSession& session);

  void DrawGrid(int mode);
  void DrawGraph(int band, int channel);
  // Redraws the selected band of the page on show; the System page has no graph.
  void DrawSelectedBand();
  void HandlePressed(Image& sender, Qt::MouseButton button, QPoint at);  // EP1 .. EP15, HPF, LPF
  void HandleMoved(Image& sender, QPoint at);
  void HandleReleased(Image& sender, Qt::MouseButton button, QPoint at);
  void PlotPointerMoved(Qt::MouseButtons buttons, QPoint at);
  void PlotReleased(Qt::MouseButton button, QPoint at);
  void ReadoutReleased();  // the read-out and the "EQ PASS" notice
  // A pointer move or release that a pressed handle holds on to while its button is down; with
  // the left button the handle keeps it, otherwise it goes to what lies under the pointer.
  void HandlePointerMoved(Image& handle, Qt::MouseButtons buttons, QPoint at);
  void HandlePointerReleased(Image& handle, Qt::MouseButton button, QPoint at);
  // The follow-up draw's 15 ms tick. The timer runs from a change (and from the first show) until
  // the graph shows the last change and no handle is being dragged; an unchanged panel sleeps.
  void OnGraphFollowTick();
  void LastChangeMoved();
  // Applies the dragged handle's frequency and gain where they changed, then draws the last change.
  void ApplyHandleDrag();

 private:
  // Makes the band edit of the pressed band handle's field (gain or Q) the current edit, when it is
  // enabled; false when there is no such edit.
  bool ClickPressedBandEdit(int role);

  WindowState& state_;
  BandHandlers& bands_;
  QTimer& graphTimer_;
  DeviceSession& session_;
};
