#pragma once
// The main window: a borderless window with a 2-pixel border around its 1131 x 659 client area,
// holding from top to bottom the title bar, the page bar, the pages with the common band editor, and
// the graph panel; the lock panel and a few hidden helper controls lie on it too. It owns every control
// of the panel; each control's objectName is its name on the form.
//
// The window moves when it is dragged by its title bar or any bare part of its surface, has its own
// minimise, maximise/restore and close buttons, and runs its start-up sequence on its first showing.
// The window itself is the shell: the title bar, the page bar, the bottom bar's history buttons and
// sync state, the graph timer, the first show, resizing and closing. The handlers of its controls
// belong to one object per area (channel pages, band editing, graph, System page, mode library), each
// shared by every control of its kind, finding its parameter through the control's Tag and its partner
// controls through the control table. It is the window the link reports to and the window the binding
// runs its handlers on; it hands both on to its areas.

#include <QPoint>
#include <QTimer>
#include <QWidget>

#include "control_table.h"
#include "edit_history.h"
#include "link_window.h"
#include "panel_window.h"
#include "window_areas.h"
#include "window_captions.h"
#include "window_state.h"
#include "window_views.h"

class FilterFiles;
class DeviceSession;
class QScrollArea;
class QUndoStack;
class SheetPrinter;

class MainWindow : public QWidget, public LinkWindow, public PanelWindow {
  Q_OBJECT

 public:
  // The window shows and edits the device of this session.
  explicit MainWindow(DeviceSession& session, QWidget* parent = nullptr);
  ~MainWindow() override;

  // A control of the window by its name, for tests and tools; null when there is none of that name
  // and class.
  template <class T>
  T* Control(const char* name) const {
    return findChild<T*>(QString::fromUtf8(name));
  }
  template <class T>
  T* Control(const std::string& name) const {
    return findChild<T*>(QString::fromStdString(name));
  }

  // What the window keeps besides its controls (window_state.h).
  WindowState& State() { return state_; }
  const WindowState& State() const { return state_; }

  // Where "Print settings sheet…" prints and where the filter exchange reads and writes: Qt's dialogs
  // in the program, fakes in tests; those actions do nothing until they are given.
  void SetSheetPrinter(SheetPrinter* printer) { areas_.library.SetSheetPrinter(printer); }
  void SetFilterFiles(FilterFiles* files) { areas_.library.SetFilterFiles(files); }

  // The areas.
  PageHandlers& ChannelPages() { return areas_.pages; }
  BandHandlers& Bands() { return areas_.bands; }
  GraphHandlers& Graph() { return areas_.graph; }
  SystemHandlers& System() { return areas_.system; }
  ModeLibraryPanel& ModeLibrary() { return areas_.library; }

  // Undo and redo of the user's edits (edit_history.h).
  QUndoStack& UndoStack() { return history_.Stack(); }
  // Starts the history afresh, as a switch of the bank does (its values are not the ones edited).
  void ForgetEditHistory() { history_.Clear(); }
  // Shows whether the edits are on the device, when that has changed: after each event of the link
  // and each gesture.
  void ShowSyncState() override;

  // The window's own buttons.
  void MaximiseClicked(BmpButton& sender);  // maximise, or restore when maximised
  void MinimiseClicked(BmpButton& sender);
  void CloseClicked(BmpButton& sender);

  // What the binding asks of the window, answered by its areas.
  void PageButtonClicked(BmpButton& sender) override;
  void PhaseButtonClicked(BmpButton& sender) override;
  void ToggleButtonClicked(BmpButton& sender) override;
  void ChooseRadio(ParamAddress group, int index) override;
  void BandModeChosen(ComboBox& sender) override;
  void AutoManualClicked(BmpButton& sender) override;
  void PresetListChosen(ComboBox& sender) override;
  void DrawGraph(int band, int channel) override;
  void LastChangeMoved() override;

  // What the link asks of the window (main_window_link.cpp).
  void SelectLinkButton(bool connect) override;
  void ImageReloaded() override;
  void ShowMainWindow() override;
  void RebuildPresetList() override;
  void ShowLinkTexts() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // QEvent::LanguageChange: every text of the window again, in the language now chosen.
  void changeEvent(QEvent* event) override;
  // Sees the wheel turned over any of the window's controls before the control does.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildHiddenControls();
  void WireShellHandlers();
  void WireEditHistory();
  // The window's texts in the current language (main_window_language.cpp).
  void ShowInLanguage();
  // The title bar's language button: a menu of the languages, each in its own name.
  void LanguageButtonClicked();
  // A gesture is over: what it changed becomes one step of the edit history.
  void EndGesture();
  // Whether the widget is this window's, or a popup of one of its controls.
  bool OwnsWidget(const QWidget* widget) const;
  void BuildSurface();
  // Inside the border.
  QRect ClientArea() const;
  void PlaceRegions();
  // The window is no smaller than its layout needs in the language on show, unless its screen is;
  // then the window may be as small as the screen, and its content scrolls.
  void UpdateMinimumSize();
  void PrepareGraph();
  void RunStartup();
  void RebuildPlot();

  DeviceSession& session_;
  WindowState state_;
  EditHistory history_{this, state_.panel, session_};
  // Every region lies on the surface, which a scroll area inside the border holds: the surface grows
  // with the window and never shrinks below what the layout needs.
  QScrollArea* scroller_;
  QWidget* surface_;
  QTimer* graphTimer_ = new QTimer(this);  // the graph's follow-up draw
  WindowViews views_;                      // every control, as the builders made it
  PanelControls bound_;                    // what the binding reaches, from views_
  WindowAreas areas_{state_, views_, history_, *this, *graphTimer_, session_};
  std::string shownSync_;
  bool firstShowDone_ = false;
  // Moving the window by hand where the window system cannot move it itself.
  bool moving_ = false;
  QPoint movePress_;
  QPoint moveOrigin_;
};
