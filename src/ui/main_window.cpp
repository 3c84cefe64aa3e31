#include "main_window.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QUndoStack>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <exception>
#include <string>

#include "band_editor.h"
#include "bmp_button.h"
#include "button_looks.h"
#include "channel_pages.h"
#include "combo_box.h"
#include "control_factory.h"
#include "control_handlers.h"
#include "edit.h"
#include "graph_drawing.h"
#include "graph_panel.h"
#include "image.h"
#include "label.h"
#include "language.h"
#include "binding_state.h"
#include "build_control_table.h"
#include "control_accessible_names.h"
#include "control_names.h"
#include "control_state_op.h"
#include "control_table.h"
#include "device_session.h"
#include "dialogs.h"
#include "link_session.h"
#include "panel_refresh.h"
#include "mode_folders.h"
#include "page_control.h"
#include "panel.h"
#include "panel_tables.h"
#include "system_page.h"
#include "theme.h"
#include "spin_buttons.h"
#include "track_bar.h"
#include "value_list.h"
#include "window_bars.h"
#include "window_minimum.h"
#include "window_metrics.h"
#include "startup_state.h"
#include "reconnect.h"
#include "sync_state.h"

namespace {

constexpr int GraphTimerMs = 15;
constexpr char ConnectingText[] = QT_TRANSLATE_NOOP("Panel", "Connecting…");
constexpr char ConnectFailedText[] = QT_TRANSLATE_NOOP("Panel", "Connection failed");

std::string StartupConnectFailure(const std::string& reason) {
  return FillText(UiText("Panel", "The connection could not be started: %1.\nPress Connect to try again."), {reason});
}

QKeySequence RedoKey() { return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z); }

bool IsHistoryKey(const QKeyEvent& key) {
  return key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo) || key.keyCombination() == RedoKey()[0];
}

// What takes presses of its own, enabled or not, as opposed to the window's surface (panels, labels,
// pictures).
bool IsControl(const QWidget& widget) {
  return qobject_cast<const QAbstractSlider*>(&widget) || qobject_cast<const QAbstractButton*>(&widget) ||
         qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QLineEdit*>(&widget) ||
         qobject_cast<const SpinButtons*>(&widget) || qobject_cast<const QAbstractScrollArea*>(&widget);
}

QPalette WindowPalette() {
  QPalette p;
  p.setColor(QPalette::Window, theme::WindowBlue);
  p.setColor(QPalette::WindowText, theme::Text);
  p.setColor(QPalette::Base, theme::EditFill);
  p.setColor(QPalette::AlternateBase, QColor(236, 241, 250));
  p.setColor(QPalette::Text, theme::EditText);
  p.setColor(QPalette::Button, QColor(226, 232, 242));
  p.setColor(QPalette::ButtonText, theme::EditText);
  p.setColor(QPalette::Highlight, QColor(10, 84, 196));
  p.setColor(QPalette::HighlightedText, Qt::white);
  // Setting a role sets it for every colour group; a disabled list or edit must not keep the
  // enabled fill and text.
  p.setColor(QPalette::Disabled, QPalette::WindowText, theme::DimText);
  for (const QPalette::ColorRole fill : {QPalette::Base, QPalette::Button})
    p.setColor(QPalette::Disabled, fill, theme::DisabledFill);
  for (const QPalette::ColorRole text : {QPalette::Text, QPalette::ButtonText})
    p.setColor(QPalette::Disabled, text, theme::DisabledText);
  return p;
}

}  // namespace

MainWindow::MainWindow(DeviceSession& session, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      session_(session),
      scroller_(new QScrollArea(this)),
      surface_(new QWidget) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromUtf8(ApplicationTitle));
  setPalette(WindowPalette());
  setFont(theme::UiFont(12));
  resize(ClientWidth + 2 * WindowBorder, ClientHeight + 2 * WindowBorder);
  BuildSurface();
  BuildControls();
  bound_ = BoundControlsOf(views_, *this, *this);
  bound_.session = &session_;
  NameControls(*this);
  WireShellHandlers();
  WireEditHistory();
  QCoreApplication::instance()->installEventFilter(this);
  // The scroll area sizes the surface once the window shows; until then the regions lie as designed.
  scroller_->setGeometry(ClientArea());
  surface_->resize(ClientArea().size());
  PlaceRegions();
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  PrepareGraph();
  // The plot's own size decides the grid, the labels and the handles: the window's resize lays out a
  // hidden graph panel only when it shows again. The graph has found its controls by now.
  views_.graph.Image1->OnResize = [this](Image&) { RebuildPlot(); };
  areas_.library.BuildFilterMenu(*this);
  ShowInLanguage();
}

// The binding, the graph and the link refer to this window's controls; none may keep them once it
// is gone.
MainWindow::~MainWindow() { ReleaseControlTable(state_.panel, *this); }

void MainWindow::BuildSurface() {
  scroller_->setObjectName(QStringLiteral("WindowScroller"));
  scroller_->setFrameShape(QFrame::NoFrame);
  scroller_->setWidgetResizable(true);
  surface_->setObjectName(QStringLiteral("WindowSurface"));
  scroller_->setWidget(surface_);
}

void MainWindow::BuildControls() {
  const ControlHandlers handlers = areas_.Handlers();
  views_.titleBar = BuildTitleBar(surface_);
  views_.pageBar = BuildPageBar(handlers, surface_);

  auto* pageArea = NewControl<Panel>(surface_, "RzGroupBox2");
  pageArea->SetColor(QColor());
  pageArea->SetBorderColor(QColor());
  auto* pages = NewControl<PageControl>(pageArea, ControlName::FormPageItem);
  for (const PageInfo& info : Pages) {
    auto* sheet = NewControl<TabSheet>(pages, info.sheet, QString::fromUtf8(info.sheetCaption));
    pages->AddPage(sheet);
  }
  pages->AddPage(NewControl<TabSheet>(pages, "AdvTabSheet1"));  // the empty ninth sheet, never chosen
  views_.pageArea = pageArea;
  views_.pages = pages;
  for (int page = 0; page < SystemPage; ++page)
    views_.channelPages[static_cast<std::size_t>(page)] = BuildChannelPage(page, *pages->Pages(page), handlers);
  views_.systemPage = BuildSystemPage(*pages->Pages(SystemPage), handlers);
  pages->SetActivePageIndex(1);
  views_.bandEditor = BuildBandEditor(ChannelPageHeight, handlers, pageArea);

  views_.graph = BuildGraphPanel(handlers, surface_);
  views_.lock = BuildLockPanel(surface_, handlers);
  BuildHiddenControls();
  // The hidden band slider behaves as a band slider.
  views_.hidden.MusEQTrackBar1->OnChange = handlers.bandSlider;
}

void MainWindow::BuildHiddenControls() {
  auto* example = NewControl<Edit>(surface_, ControlName::Example);
  example->Kind = ValueKind::None;
  example->SetText(QStringLiteral("0Example"));
  example->hide();

  views_.buttonTemplates = LookTemplates(*RowViewOf(views_, MusicPortRow())->buttons.front());

  // The form has always had these, never shown and holding nothing: they stay for whoever finds the
  // window's controls by name.
  NewControl<BmpButton>(surface_, ControlName::ExampleBtn)->hide();
  NewControl<ComboBox>(surface_, ControlName::ComComboBox1)->hide();

  auto* group = NewControl<Panel>(surface_, ControlName::RzGroupBox10);
  auto* bandSlider = NewControl<TrackBar>(group, ControlName::MusEQTrackBar1);
  bandSlider->SetMax(361);
  NewControl<BmpButton>(group, ControlName::MusEQBmpBtn1);
  group->hide();
  views_.hidden = {example, bandSlider};

  graphTimer_->setObjectName(QStringLiteral("Timer1"));
  graphTimer_->setInterval(GraphTimerMs);
}

// Ctrl+Z and Ctrl+Shift+Z (and the platform's own redo keys) anywhere in the window, and the two
// buttons of the bottom bar, which are enabled while there is something to undo or redo. A step
// still open is closed first, so the last gesture is what is undone. While the key lock holds the
// panel, undo and redo would change the device behind it: they do nothing.
void MainWindow::WireEditHistory() {
  QUndoStack& stack = history_.Stack();
  auto* undo = new QAction(this);
  undo->setShortcuts(QKeySequence::Undo);
  QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
  if (!redoKeys.contains(RedoKey())) redoKeys.prepend(RedoKey());
  auto* redo = new QAction(this);
  redo->setShortcuts(redoKeys);
  addActions({undo, redo});
  const auto doUndo = [this, &stack] {
    if (areas_.system.PanelLocked()) return;
    history_.End();
    stack.undo();
  };
  const auto doRedo = [this, &stack] {
    if (areas_.system.PanelLocked()) return;
    history_.End();
    stack.redo();
  };
  connect(undo, &QAction::triggered, this, doUndo);
  connect(redo, &QAction::triggered, this, doRedo);
  BmpButton* undoButton = views_.graph.bottomBar.UndoBtn;
  BmpButton* redoButton = views_.graph.bottomBar.RedoBtn;
  undoButton->OnClick = [doUndo](BmpButton&) { doUndo(); };
  redoButton->OnClick = [doRedo](BmpButton&) { doRedo(); };
  connect(&stack, &QUndoStack::canUndoChanged, undoButton, &QWidget::setEnabled);
  connect(&stack, &QUndoStack::canRedoChanged, redoButton, &QWidget::setEnabled);
}

void MainWindow::ShowSyncState() {
  const SyncSummary summary = SummariseSync(session_);
  // While the port scan or a transfer runs, the controls do not show the device yet: nothing can be
  // said about the changes until it ends.
  // While the link waits for its device, that is what the user needs to know, with the changes held
  // meanwhile; they are counted down once it is back. After a failed Connect it says so, also while
  // the message box saying it still stands in front.
  const SessionPhase phase = session_.Phase();
  const bool waiting = phase == SessionPhase::WaitingForLostPort;
  const bool connecting = ScanRunsIn(phase) || StepperRunsIn(phase);
  const bool failed =
      !waiting && !connecting && session_.link.ConnectFailedLast && summary.kind == SyncKind::NotConnected;
  const std::string text = waiting      ? WaitingSyncText(summary)
                           : connecting ? UiText(PanelContext, ConnectingText)
                           : failed     ? UiText(PanelContext, ConnectFailedText)
                                        : SyncText(summary);
  if (text == shownSync_) return;
  shownSync_ = text;
  Label* label = views_.graph.bottomBar.SyncStateLabel;
  label->SetCaption(QString::fromStdString(text));
  label->SetFontColor(waiting || failed || (!connecting && summary.kind == SyncKind::NotOnDevice)
                          ? QColor(255, 80, 80)
                          : QColor(200, 210, 225));
}

void MainWindow::WireShellHandlers() {
  views_.titleBar.maximise->OnClick = [this](BmpButton& b) { MaximiseClicked(b); };
  views_.titleBar.minimise->OnClick = [this](BmpButton& b) { MinimiseClicked(b); };
  views_.titleBar.close->OnClick = [this](BmpButton& b) { CloseClicked(b); };
  views_.titleBar.language->OnClick = [this](BmpButton&) { LanguageButtonClicked(); };
}

// The regions follow the surface on all sides; inside them layouts take over.
void MainWindow::PlaceRegions() {
  const int width = surface_->width(), height = surface_->height();
  PlaceTitleBar(views_.titleBar, width);
  views_.pageBar.bar->setGeometry(0, PageBarTop, width, PageBarHeight);
  views_.pageArea->setGeometry(0, PageAreaTop, width, height - PageAreaTop);
  views_.pages->setGeometry(0, 0, width, height - PageAreaTop);
  views_.bandEditor.group->move(width - BandEditorWidth - PageMargin, 4);
  QWidget* graph = views_.graph.AdvPanel1;
  graph->setGeometry(0, GraphPanelTop, width, height - GraphPanelTop);
  // Settle the graph panel's layout now: a plot on show takes its new size (and redraws) at once.
  graph->layout()->activate();
  views_.graph.AdvPanel2->layout()->activate();
  QWidget* lock = views_.lock.FirstCheckGrop;
  lock->move((width - lock->width()) / 2, height - 6 - (LockStripHeight + lock->height()) / 2);
}

void MainWindow::UpdateMinimumSize() {
  const QSize client = ClientMinimum(views_);
  surface_->setMinimumSize(client);
  QSize window = client + QSize(2 * WindowBorder, 2 * WindowBorder);
  if (const QScreen* shownOn = screen()) window = window.boundedTo(shownOn->availableGeometry().size());
  setMinimumSize(window);
}

// Creation: the graph is drawn before the window is first shown.
void MainWindow::PrepareGraph() {
  // Every Qt widget paints through a back buffer already. The graph learns its controls; each handle
  // carries its index in the handle list.
  GraphView& graphView = state_.graphView;
  graphView.AdvPanel1 = views_.graph.AdvPanel1;
  graphView.AdvPanel2 = views_.graph.AdvPanel2;
  graphView.Image1 = views_.graph.Image1;
  graphView.EQlabel = views_.graph.EQlabel;
  for (int i = 0; i < GraphSlotCount; ++i) {
    Image* handle = views_.graph.handles[static_cast<std::size_t>(i)];
    handle->Tag = i;
    graphView.GraphHandles[static_cast<std::size_t>(i)] = handle;
  }
  // The grid on a plot of the plot's size, and the axis labels.
  areas_.graph.DrawGrid(GridCreate);
}

// First showing: the start-up sequence, each step from the part of the program that provides it.
void MainWindow::RunStartup() {
  // 1. The control table: every bound control learns its parameter.
  BuildControlTable(state_.panel, bound_);
  // The MIC page starts on the group the image shows; nothing but its buttons changes it later.
  ControlStateOp(state_.panel, session_.image.MicGroupB == 1 ? bound_.MicBBtn : bound_.MicABtn,
                 StateAction::SelectMicGroup);
  // 2. Factory band values for every channel, shown on the controls; nothing is sent.
  ResetEqualisers(state_.panel, 20);
  // 3. List the serial ports and press Connect. Whatever goes wrong here is shown with its reason and
  //    start-up goes on: the window opens unconnected and Connect can be pressed again.
  try {
    LinkConnect(session_);
  } catch (const std::exception& error) {
    ShowMessage(session_.dialogs, ApplicationTitle, StartupConnectFailure(error.what()));
  } catch (...) {
    ShowMessage(session_.dialogs, ApplicationTitle, StartupConnectFailure(UiText("Panel", "an unknown error")));
  }
  // 4. The mode folders beside the program, or below the user's data folder where the program's
  //    folder cannot take them.
  MakeModeFolders(
      state_.modeFolders, std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String()),
      std::filesystem::path(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdU16String()));
  // 5. The mode files of that folder in the System page's list.
  areas_.library.RefreshModeList();
  // 6. The Music page, with the keyboard focus on its page button.
  BmpButton* music = views_.pageBar.pageButtons[MusicPage];
  areas_.pages.PageButtonClicked(*music);
  music->setFocus();
  // 7. The graph follows every change made anywhere on the panel.
  graphTimer_->start();
  ShowSyncState();
  state_.startup.finished = true;
}

void MainWindow::MaximiseClicked(BmpButton&) {
  if (isMaximized()) {
    showNormal();
    return;
  }
  // The window system keeps a maximised window off the task bar, wherever the task bar sits.
  showMaximized();
}

void MainWindow::MinimiseClicked(BmpButton&) {
  // Posted, so the click finishes before the window goes.
  QMetaObject::invokeMethod(this, &QWidget::showMinimized, Qt::QueuedConnection);
}

void MainWindow::CloseClicked(BmpButton&) { close(); }

void MainWindow::PageButtonClicked(BmpButton& sender) { areas_.pages.PageButtonClicked(sender); }
void MainWindow::PhaseButtonClicked(BmpButton& sender) { areas_.pages.PhaseButtonClicked(sender); }
void MainWindow::ToggleButtonClicked(BmpButton& sender) { areas_.pages.ToggleButtonClicked(sender); }
void MainWindow::ChooseRadio(ParamAddress group, int index) { areas_.pages.ChooseRadio(group, index); }
void MainWindow::BandModeChosen(ComboBox& sender) { areas_.bands.BandModeChosen(sender); }
void MainWindow::AutoManualClicked(BmpButton& sender) { areas_.pages.AutoManualClicked(sender); }
void MainWindow::PresetListChosen(ComboBox& sender) { areas_.pages.PresetListChosen(sender); }
void MainWindow::DrawGraph(int band, int channel) { areas_.graph.DrawGraph(band, channel); }
void MainWindow::LastChangeMoved() { areas_.graph.LastChangeMoved(); }

// The plot is rebuilt at its new size, or at a new screen's pixel density.
void MainWindow::RebuildPlot() {
  areas_.graph.DrawGrid(GridResize);
  if (!firstShowDone_) return;  // no page is on show yet
  areas_.graph.DrawGraph(AllGraphBands, ChannelOf(state_.panel.binding.CurrentPageAddress));
  areas_.graph.DrawSelectedBand();
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (firstShowDone_) return;
  firstShowDone_ = true;
  if (QWindow* window = windowHandle())
    connect(window, &QWindow::screenChanged, this, [this] {
      UpdateMinimumSize();
      RebuildPlot();
    });
  RunStartup();
}

// The scroll area fills the window inside its border and sizes the surface, whose resize places the
// regions; the plot redraws itself once it has its new size (its OnResize).
void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  scroller_->setGeometry(ClientArea());
}

QRect MainWindow::ClientArea() const {
  return rect().adjusted(WindowBorder, WindowBorder, -WindowBorder, -WindowBorder);
}

void MainWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), theme::WindowBlue);
  painter.setPen(QPen(theme::WindowBorder, WindowBorder));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

// A press on the window's own surface (the title, its picture, the border, any gap between
// controls) moves the window. Controls take their own presses; a disabled one passes its press on
// to its parents, and that press must not move the window either.
void MainWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || isMaximized()) return;
  // The scroll area that holds the surface is no control of its own; its scroll bars are.
  for (const QWidget* under = childAt(event->position().toPoint()); under && under != this && under != scroller_;
       under = under->parentWidget())
    if (IsControl(*under)) return;
  if (windowHandle() && windowHandle()->startSystemMove()) return;
  moving_ = true;
  movePress_ = event->globalPosition().toPoint();
  moveOrigin_ = pos();
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
  if (moving_ && (event->buttons() & Qt::LeftButton))
    move(moveOrigin_ + event->globalPosition().toPoint() - movePress_);
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) moving_ = false;
}

bool MainWindow::OwnsWidget(const QWidget* widget) const {
  for (const QWidget* up = widget; up; up = up->parentWidget())
    if (up == this) return true;
  return false;
}

// Every gesture on the window's controls is one step of the edit history: it starts with a press of
// a mouse button or a key and ends once its release has been handled (a turn of the wheel once it
// has been handled). The window's undo keys win over a line edit's own undo.
//
// The wheel over a slider or a spin button (and over an open list, a window of its own) acts on that
// control, as anywhere in Qt, and over a closed list it is the list's (which takes it only with the
// focus); over anything else of the window it steps the current band edit, once a band edit has been
// clicked, and the mode-file list scrolls itself. The window looks at the wheel before the control
// under the pointer does, as a line edit would otherwise keep it.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == surface_ && type == QEvent::Resize) {
    PlaceRegions();
    return false;
  }
  const bool press =
      type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::KeyPress;
  const bool release = type == QEvent::MouseButtonRelease || type == QEvent::KeyRelease;
  if (!press && !release && type != QEvent::Wheel && type != QEvent::ShortcutOverride) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || !OwnsWidget(widget)) return false;
  if (type == QEvent::ShortcutOverride) return IsHistoryKey(*static_cast<QKeyEvent*>(event));
  if (press || type == QEvent::Wheel) history_.Begin();
  if (release || type == QEvent::Wheel)
    QMetaObject::invokeMethod(
        this, [this] { EndGesture(); }, Qt::QueuedConnection);
  if (type != QEvent::Wheel || widget->window() != this) return false;
  for (QWidget* up = widget; up && up != this; up = up->parentWidget())
    if (qobject_cast<ValueList*>(up) || qobject_cast<TrackBar*>(up) || qobject_cast<SpinButtons*>(up) ||
        qobject_cast<ComboBox*>(up))
      return false;
  if (!areas_.bands.WheelTurned(static_cast<QWheelEvent*>(event)->angleDelta().y())) return false;
  event->accept();
  return true;
}

// A released handle's last position is applied by the graph tick; it belongs to the drag, so it is
// applied before the drag becomes a step.
void MainWindow::EndGesture() {
  areas_.graph.OnGraphFollowTick();
  history_.End();
  ShowSyncState();  // changes made while not connected show at once; the link shows the others
}

// The close query: the link says goodbye when connected; closing is never refused.
void MainWindow::closeEvent(QCloseEvent* event) {
  SayGoodbyeIfConnected(session_);
  event->accept();
}
