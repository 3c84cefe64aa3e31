// The builders on their own, each on a bare widget: the view a builder hands back holds the controls
// named by the tables, and every control it makes carries its kind's handler from the moment it is
// made, chosen by its row. The handlers only record which of them ran for which control.

#include <gtest/gtest.h>

#include <QWidget>
#include <string>
#include <vector>

#include "band_editor.h"
#include "bmp_button.h"
#include "channel_pages.h"
#include "combo_box.h"
#include "control_names.h"
#include "control_handlers.h"
#include "device_session.h"
#include "edit.h"
#include "graph_panel.h"
#include "image.h"
#include "label.h"
#include "main_window.h"
#include "page_control.h"
#include "panel.h"
#include "scroll_box.h"
#include "spin_buttons.h"
#include "status_pane.h"
#include "system_page.h"
#include "track_bar.h"
#include "value_list.h"
#include "window_bars.h"
#include "window_views.h"

namespace {

// Every handler records "<handler> <control name>".
class RecordingHandlers {
 public:
  // Sets every handler of h to a lambda that records its own name and the sender's objectName, so
  // a test can tell which handler a control was given. The key, mouse and key-down handlers take
  // extra arguments, which the recorder ignores.
  RecordingHandlers() {
    Record(h.pageButton, "pageButton");
    Record(h.rowSlider, "rowSlider");
    Record(h.volumeSlider, "volumeSlider");
    Record(h.phaseButton, "phaseButton");
    Record(h.toggleButton, "toggleButton");
    Record(h.radioButton, "radioButton");
    Record(h.rowList, "rowList");
    Record(h.presetList, "presetList");
    Record(h.spinUp, "spinUp");
    Record(h.spinDown, "spinDown");
    Record(h.micGroup, "micGroup");
    Record(h.autoManual, "autoManual");
    Record(h.singDisco, "singDisco");
    Record(h.eqReset, "eqReset");
    Record(h.eqPass, "eqPass");
    Record(h.connect, "connect");
    Record(h.disconnect, "disconnect");
    Record(h.bandEditClick, "bandEditClick");
    Record(h.bandEditExit, "bandEditExit");
    Record(h.bandSlider, "bandSlider");
    Record(h.bandModeBox, "bandModeBox");
    Record(h.bandModeImage, "bandModeImage");
    Record(h.bandNumber, "bandNumber");
    Record(h.micBandScroll, "micBandScroll");
    Record(h.filterMenu, "filterMenu");
    Record(h.systemPasswordOk, "systemPasswordOk");
    Record(h.unlockOk, "unlockOk");
    Record(h.presetCommand, "presetCommand");
    Record(h.saveModeFile, "saveModeFile");
    Record(h.uploadModeFile, "uploadModeFile");
    Record(h.printSheet, "printSheet");
    Record(h.modeListClick, "modeListClick");
    Record(h.modeListSelect, "modeListSelect");
    RecordKey(h.bandEditKeyPress, "bandEditKeyPress");
    RecordKey(h.digitsOnly, "digitsOnly");
    RecordKey(h.systemPasswordChange, "systemPasswordChange");
    RecordKey(h.keyLockPasswordChange, "keyLockPasswordChange");
    RecordKey(h.modeListKeyPress, "modeListKeyPress");
    h.bandEditKeyDown = [this](Edit& s, int) { Note("bandEditKeyDown", s); };
    h.handleDown = [this](Image& s, Qt::MouseButton, QPoint) { Note("handleDown", s); };
    h.handleMove = [this](Image& s, Qt::MouseButtons, QPoint) { Note("handleMove", s); };
    h.handleUp = [this](Image& s, Qt::MouseButton, QPoint) { Note("handleUp", s); };
    h.plotMove = [this](Image& s, Qt::MouseButtons, QPoint) { Note("plotMove", s); };
    h.plotUp = [this](Image& s, Qt::MouseButton, QPoint) { Note("plotUp", s); };
    h.readoutUp = [this](Label& s, Qt::MouseButton, QPoint) { Note("readoutUp", s); };
  }

  // What ran for one event of a control: "" when it has no handler.
  template <class Sender, class... Args, class... Given>
  std::string Run(const Event<Sender&, Args...>& event, Sender& sender, Given&&... args) {
    // calls is cleared so the answer reflects this event alone. An unset event runs nothing and
    // yields "", which is how a test checks that a control has no handler.
    calls.clear();
    if (event) event(sender, std::forward<Given>(args)...);
    return calls.empty() ? std::string() : calls.back();
  }
  template <class Sender>
  std::string Click(Sender& sender) {
    return Run(sender.OnClick, sender);
  }

  // The handler set handed to the builders. The constructor fills it, before any builder sees it.
  ControlHandlers h;

 private:
  template <class Sender>
  void Record(Event<Sender&>& event, const char* name) {
    event = [this, name](Sender& s) { Note(name, s); };
  }
  template <class Sender>
  void RecordKey(Event<Sender&, QChar&>& event, const char* name) {
    event = [this, name](Sender& s, QChar&) { Note(name, s); };
  }
  void Note(const char* handler, const QObject& sender) {
    // Writes the same "<handler> <name>" text that Expect builds, so the two compare directly.
    calls.push_back(std::string(handler) + " " + sender.objectName().toStdString());
  }

  std::vector<std::string> calls;
};

// For example, Expect("spinUp", "X") gives "spinUp X", the text Note records when spinUp runs for
// a control named X.
std::string Expect(const char* handler, const std::string& name) { return std::string(handler) + " " + name; }

// The handler a button of a row has, by its row's type; the bottom bar's rows are not the pages'.
const char* ButtonHandlerOf(const PageRow& row) {
  // Radio and Choice rows both give radioButton, and Toggle rows give toggleButton. Any other row
  // gives micGroup only when it is the very row MicGroupRow() returns, compared by address.
  // Otherwise it gives "", meaning no handler is expected.
  switch (row.type) {
    case RowType::Radio:
    case RowType::Choice: return "radioButton";
    case RowType::Toggle: return "toggleButton";
    default: return &row == &MicGroupRow() ? "micGroup" : "";
  }
}

// One row's controls: named as its row names them, each wired to its kind's handler.
void CheckRow(RecordingHandlers& record, const RowView& view) {
  const PageRow& row = *view.row;
  // Joins the caption, slider and list names so a failure shows which row it was.
  SCOPED_TRACE(row.caption + " " + row.slider + row.list);
  if (row.type == RowType::Slider) {
    ASSERT_NE(view.slider, nullptr);
    EXPECT_EQ(view.slider->objectName().toStdString(), row.slider);
    // Rows whose address falls in channel 9 get volumeSlider and no spin buttons. All other slider
    // rows get rowSlider.
    const bool system = ChannelOf(row.address) == 9;
    EXPECT_EQ(record.Run(view.slider->OnChange, *view.slider),
              Expect(system ? "volumeSlider" : "rowSlider", row.slider));
    ASSERT_NE(view.pane, nullptr);
    EXPECT_EQ(view.pane->objectName().toStdString(), row.pane);
    // A spin is expected only when the row names one and is not in channel 9.
    EXPECT_EQ(view.spin != nullptr, !row.spin.empty() && !system);
    if (view.spin) {
      EXPECT_EQ(view.spin->objectName().toStdString(), row.spin);
      EXPECT_EQ(record.Run(view.spin->OnUpRightClick, *view.spin), Expect("spinUp", row.spin));
      EXPECT_EQ(record.Run(view.spin->OnDownLeftClick, *view.spin), Expect("spinDown", row.spin));
    }
    // The phase button exists exactly when the row names one.
    EXPECT_EQ(view.phase != nullptr, !row.phase.empty());
    if (view.phase) {
      EXPECT_EQ(record.Click(*view.phase), Expect("phaseButton", row.phase));
    }
  }
  // The list checks run only when the builder made a list for the Choice row.
  if (row.type == RowType::Choice && view.list) {
    EXPECT_EQ(view.list->objectName().toStdString(), row.list);
    EXPECT_EQ(record.Run(view.list->OnChange, *view.list), Expect("rowList", row.list));
    // The group is built exactly when the row names one.
    EXPECT_EQ(view.group != nullptr, !row.group.empty());
  }
  // Buttons come back in the order of the row's table, so names and handlers are compared index by
  // index.
  ASSERT_EQ(view.buttons.size(), row.buttons.size());
  for (std::size_t i = 0; i < row.buttons.size(); ++i) {
    const std::string& name = row.buttons[i].name;
    EXPECT_EQ(view.buttons[i]->objectName().toStdString(), name);
    const char* handler = ButtonHandlerOf(row);
    // An empty handler name means the button must have no OnClick, so Click must return "".
    EXPECT_EQ(record.Click(*view.buttons[i]), *handler ? Expect(handler, name) : std::string());
  }
}

class PageBuildersTest : public ::testing::Test {
 protected:
  // record is declared before host, so host and any control made with host as parent are destroyed
  // first. No control outlives the recorder that its handlers point to.
  RecordingHandlers record;
  QWidget host;
};

TEST_F(PageBuildersTest, EachChannelPageHandsBackItsRowsAndBandColumnsWiredByTheirRows) {
  // Pages below SystemPage are the channel pages, and each is built on a TabSheet of its own.
  for (int page = 0; page < SystemPage; ++page) {
    SCOPED_TRACE(Pages[page].sheet);
    TabSheet sheet;
    const ChannelPageView view = BuildChannelPage(page, sheet, record.h);
    std::size_t rows = 0;
    // Rows come in columns while the view lists them flat, so the expected count sums the columns.
    for (const RowColumn& column : PageRows(page)) rows += column.size();
    ASSERT_EQ(view.rows.size(), rows);
    for (const RowView& row : view.rows) CheckRow(record, row);

    const EqGroup& group = EqGroups[page];
    // There is one column view per band of the page's EQ group.
    ASSERT_EQ(view.bands.columns.size(), static_cast<std::size_t>(BandCountOf(group)));
    EXPECT_EQ(view.bands.scrollBox->objectName().toStdString(), group.scrollBox);
    // Only MicPage has a band scroller, and its change handler is micBandScroll.
    EXPECT_EQ(view.bands.scroller != nullptr, page == MicPage);
    if (view.bands.scroller) {
      EXPECT_EQ(record.Run(view.bands.scroller->OnChange, *view.bands.scroller), "micBandScroll MicPanScrollBar");
    }
    // Band control names number bands from 1, while the column index is band - 1.
    for (int band = 1; band <= BandCountOf(group); ++band) {
      const BandColumnView& column = view.bands.columns[static_cast<std::size_t>(band - 1)];
      // The name a band's part must carry, for this group and band.
      const auto name = [&](BandPart part) { return BandControlName(group, part, band); };
      SCOPED_TRACE(name(BandPart::PointLabel));
      EXPECT_EQ(record.Click(*column.number), Expect("bandNumber", name(BandPart::PointLabel)));
      const BandPart images[3] = {BandPart::PeqImage, BandPart::LsqImage, BandPart::HsqImage};
      // The three mode images, in PeqImage, LsqImage and HsqImage order, all share bandModeImage.
      for (int mode = 0; mode < 3; ++mode)
        EXPECT_EQ(record.Click(*column.modeImages[static_cast<std::size_t>(mode)]),
                  Expect("bandModeImage", name(images[mode])));
      EXPECT_EQ(record.Run(column.modeBox->OnChange, *column.modeBox), Expect("bandModeBox", name(BandPart::ModeBox)));
      EXPECT_EQ(record.Run(column.gainBar->OnChange, *column.gainBar), Expect("bandSlider", name(BandPart::GainBar)));
      const BandPart edits[3] = {BandPart::GainEdit, BandPart::FreEdit, BandPart::QEdit};
      // Edits and spins pair by index: GainEdit with GainSpin, FreEdit with FreSpin, QEdit with
      // QSpin.
      const BandPart spins[3] = {BandPart::GainSpin, BandPart::FreSpin, BandPart::QSpin};
      for (std::size_t i = 0; i < 3; ++i) {
        Edit& edit = *column.edits[i];
        const std::string editName = name(edits[i]);
        // Any key will do, since the recorder ignores it. It is an lvalue because the key handlers
        // take QChar&.
        QChar key(u'1');
        EXPECT_EQ(record.Click(edit), Expect("bandEditClick", editName));
        EXPECT_EQ(record.Run(edit.OnKeyPress, edit, key), Expect("bandEditKeyPress", editName));
        // The key goes in as an int, the argument type of OnKeyDown.
        EXPECT_EQ(record.Run(edit.OnKeyDown, edit, int{Qt::Key_Up}), Expect("bandEditKeyDown", editName));
        EXPECT_EQ(record.Run(edit.OnExit, edit), Expect("bandEditExit", editName));
        SpinButtons& spin = *column.spins[i];
        EXPECT_EQ(record.Run(spin.OnUpRightClick, spin), Expect("spinUp", name(spins[i])));
        EXPECT_EQ(record.Run(spin.OnDownLeftClick, spin), Expect("spinDown", name(spins[i])));
      }
    }
  }
}

TEST_F(PageBuildersTest, TheSystemPageAndTheLockPanelHandBackTheirFieldsAndCommandsWired) {
  TabSheet sheet;
  const SystemPageView view = BuildSystemPage(sheet, record.h);
  // The system page view lists its radio rows and its volume-management rows together, so the
  // expected count is their sum.
  ASSERT_EQ(view.rows.size(), SystemRadioRows().size() + VolumeManagementRows().size());
  for (const RowView& row : view.rows) CheckRow(record, row);

  QChar key(u'1');
  EXPECT_EQ(record.Run(view.SysPassEdit->OnKeyPress, *view.SysPassEdit, key), "digitsOnly SysPassEdit");
  // Each password group has three edits (old, fresh, again), named in order by change.fields, and
  // each edit carries its own group's key handler.
  for (const auto& [fields, change, handler] :
       {std::tuple{view.systemPassword, SystemPasswordChange, "systemPasswordChange"},
        std::tuple{view.keyLockPassword, KeyLockPasswordChange, "keyLockPasswordChange"}}) {
    Edit* const built[3] = {fields.old, fields.fresh, fields.again};
    for (std::size_t i = 0; i < 3; ++i) {
      Edit& edit = *built[i];
      EXPECT_EQ(edit.objectName().toStdString(), change.fields[i]);
      EXPECT_EQ(record.Run(edit.OnKeyPress, edit, key), Expect(handler, change.fields[i]));
    }
  }
  const struct {
    BmpButton* button;
    const char* expected;
  } commands[] = {
      {view.RzBmpButton118, "systemPasswordOk RzBmpButton118"}, {view.RzBmpButton121, "presetCommand RzBmpButton121"},
      {view.RzBmpButton138, "presetCommand RzBmpButton138"},    {view.RzBmpButton120, "saveModeFile RzBmpButton120"},
      {view.RzBmpButton119, "uploadModeFile RzBmpButton119"},   {view.PrintSheetButton, "printSheet PrintSheetButton"}};
  for (const auto& c : commands) {
    // A disabled button takes no click, so its event is run as the button would run it.
    EXPECT_EQ(record.Run(c.button->OnClick, *c.button), c.expected);
  }
  // The preset box changes through presetList.
  EXPECT_EQ(record.Run(view.SysModeBox->OnChange, *view.SysModeBox), "presetList SysModeBox");
  ValueList& list = *view.ValueListEditor1;
  // The mode list carries three handlers: click, cell select and key press.
  EXPECT_EQ(record.Click(list), "modeListClick ValueListEditor1");
  EXPECT_EQ(record.Run(list.OnSelectCell, list), "modeListSelect ValueListEditor1");
  EXPECT_EQ(record.Run(list.OnKeyPress, list, key), "modeListKeyPress ValueListEditor1");
  // These controls take no handler but must still carry their names.
  for (const auto& [control, name] :
       std::initializer_list<std::pair<const QWidget*, const char*>>{{view.SysUserMangerGrop, "SysUserMangerGrop"},
                                                                     {view.PresetModeEdit, "PresetModeEdit"},
                                                                     {view.CurrentModeLabel, "CurrentModeLabel"},
                                                                     {view.FileEdit, "FileEdit"},
                                                                     {view.DeviceIDLabel, "DeviceIDLabel"}})
    EXPECT_EQ(control->objectName().toStdString(), name);

  // The lock panel is built on host, which becomes its parent.
  const LockPanelView lock = BuildLockPanel(&host, record.h);
  EXPECT_EQ(lock.FirstCheckGrop->objectName(), QStringLiteral("FirstCheckGrop"));
  EXPECT_EQ(record.Run(lock.PanelPassWordEdit->OnKeyPress, *lock.PanelPassWordEdit, key),
            "digitsOnly PanelPassWordEdit");
  EXPECT_EQ(record.Click(*lock.RzBmpButton4), "unlockOk RzBmpButton4");
}

TEST_F(PageBuildersTest, TheBarsTheBandEditorAndTheGraphPanelHandBackTheirControlsWired) {
  const PageBarView pageBar = BuildPageBar(record.h, &host);
  // There is one page button per page, in the order of Pages, each with pageButton.
  for (int page = 0; page < PageCount; ++page)
    EXPECT_EQ(record.Click(*pageBar.pageButtons[static_cast<std::size_t>(page)]),
              Expect("pageButton", Pages[page].button));
  // The page bar's volume sliders follow MasterVolumeRows one to one.
  ASSERT_EQ(pageBar.volumes.size(), MasterVolumeRows().size());
  for (const RowView& row : pageBar.volumes) {
    SCOPED_TRACE(row.row->slider);
    EXPECT_EQ(record.Run(row.slider->OnChange, *row.slider), Expect("volumeSlider", row.row->slider));
    EXPECT_EQ(row.pane->objectName().toStdString(), row.row->pane);
  }

  const BandEditorView editor = BuildBandEditor(200, record.h, &host);
  // Columns are checked by their index in BandEditorColumns: slider, spins and edit name.
  for (std::size_t i = 0; i < BandEditorColumns.size(); ++i) {
    const BandEditorColumn& column = BandEditorColumns[i];
    EXPECT_EQ(record.Run(editor.sliders[i]->OnChange, *editor.sliders[i]), Expect("bandSlider", column.slider));
    EXPECT_EQ(record.Run(editor.spins[i]->OnUpRightClick, *editor.spins[i]), Expect("spinUp", column.spin));
    EXPECT_EQ(record.Run(editor.spins[i]->OnDownLeftClick, *editor.spins[i]), Expect("spinDown", column.spin));
    EXPECT_EQ(editor.edits[i]->objectName().toStdString(), column.edit);
    EXPECT_FALSE(editor.edits[i]->OnClick) << "the editor's edits only show values";
  }

  const GraphPanelView graph = BuildGraphPanel(record.h, &host);
  // Each graph slot's handle gets the three handle handlers, named by GraphHandleName.
  for (int i = 0; i < GraphSlotCount; ++i) {
    Image& handle = *graph.handles[static_cast<std::size_t>(i)];
    const std::string name = GraphHandleName(i);
    EXPECT_EQ(record.Run(handle.OnMouseDown, handle, Qt::LeftButton, QPoint()), Expect("handleDown", name));
    EXPECT_EQ(record.Run(handle.OnMouseMove, handle, Qt::MouseButtons(Qt::LeftButton), QPoint()),
              Expect("handleMove", name));
    EXPECT_EQ(record.Run(handle.OnMouseUp, handle, Qt::LeftButton, QPoint()), Expect("handleUp", name));
  }
  // The plot takes move and up events with the right button, and so does each readout label with
  // the left.
  EXPECT_EQ(record.Run(graph.Image1->OnMouseMove, *graph.Image1, Qt::MouseButtons(Qt::RightButton), QPoint()),
            "plotMove Image1");
  EXPECT_EQ(record.Run(graph.Image1->OnMouseUp, *graph.Image1, Qt::RightButton, QPoint()), "plotUp Image1");
  for (Label* label : {graph.EQlabel, graph.EQPassLabel})
    EXPECT_EQ(record.Run(label->OnMouseUp, *label, Qt::LeftButton, QPoint()),
              Expect("readoutUp", label->objectName().toStdString()));
  const BottomBarView& bar = graph.bottomBar;
  const struct {
    BmpButton* button;
    const char* expected;
  } buttons[] = {{bar.LinkBtn, "connect LinkBtn"},
                 {bar.UnLinkBtn, "disconnect UnLinkBtn"},
                 {bar.AutoModeBtn, "autoManual AutoModeBtn"},
                 {bar.ManulModeBtn, "autoManual ManulModeBtn"},
                 {bar.SingModeBtn, "singDisco SingModeBtn"},
                 {bar.DiscoModeBtn, "singDisco DiscoModeBtn"},
                 {bar.EQResetBtn, "eqReset EQResetBtn"},
                 {bar.MusEQAllpassBtn, "eqPass MusEQAllpassBtn"},
                 {bar.FilterMenuBtn, "filterMenu FilterMenuBtn"}};
  for (const auto& b : buttons) EXPECT_EQ(record.Click(*b.button), b.expected);
  // The history buttons are the shell's: the builder leaves them to it.
  EXPECT_FALSE(bar.UndoBtn->OnClick);
  EXPECT_FALSE(bar.RedoBtn->OnClick);
}

// What the window hands the binding is what its controls' names say, as the binding found them by
// name before the builders handed their controls back.
TEST(WindowViewsTest, TheBoundControlsAreTheNamedControls) {
  {
    // session is declared first, so it is destroyed after the window built on it.
    DeviceSession session;
    MainWindow form(session);
    form.show();
    const PanelControls& p = form.State().panel.Bound();
    EXPECT_EQ(p.form, &form);
    // window is the same object as form, seen through its PanelWindow base.
    EXPECT_EQ(p.window, static_cast<PanelWindow*>(&form));
    // Looks up a control by objectName in the window.
    const auto named = [&](const std::string& name) { return form.Control<QWidget>(name); };
    // SysInput's name comes from the first button of MusicPortRow and SignRzGroup's from
    // MusicGainRow's group. The rest are literal names.
    const std::vector<std::pair<const QWidget*, std::string>> single{{p.Example, "Example"},
                                                                     {p.SysInput, MusicPortRow().buttons.front().name},
                                                                     {p.AutoModeBtn, "AutoModeBtn"},
                                                                     {p.ManulModeBtn, "ManulModeBtn"},
                                                                     {p.SingModeBtn, "SingModeBtn"},
                                                                     {p.DiscoModeBtn, "DiscoModeBtn"},
                                                                     {p.MicABtn, "MicABtn"},
                                                                     {p.MicBBtn, "MicBBtn"},
                                                                     {p.LinkBtn, "LinkBtn"},
                                                                     {p.UnLinkBtn, "UnLinkBtn"},
                                                                     {p.MusEQAllpassBtn, "MusEQAllpassBtn"},
                                                                     {p.EQResetBtn, "EQResetBtn"},
                                                                     {p.EQPassLabel, "EQPassLabel"},
                                                                     {p.EQlabel, "EQlabel"},
                                                                     {p.MusScrollBox, "MusScrollBox"},
                                                                     {p.MicScrollBox, "MicScrollBox"},
                                                                     {p.MicPanScrollBar, "MicPanScrollBar"},
                                                                     {p.FormPageItem, "FormPageItem"},
                                                                     {p.TopTileGrop, "TopTileGrop"},
                                                                     {p.AdvPanel1, "AdvPanel1"},
                                                                     {p.EQCotrolGrop, "EQCotrolGrop"},
                                                                     {p.SingleDiscoGrop, "SingleDiscoGrop"},
                                                                     {p.SubMusHPType, "SubMusHPType"},
                                                                     {p.SubMusLPType, "SubMusLPType"},
                                                                     {p.SubMusHPuserQBar, "SubMusHPuserQBar"},
                                                                     {p.SubMusLPuserQBar, "SubMusLPuserQBar"},
                                                                     {p.COMEQlabel, "COMEQlabel"},
                                                                     {p.SysUserMangerGrop, "SysUserMangerGrop"},
                                                                     {p.SignRzGroup, MusicGainRow().group},
                                                                     {p.RzBmpButton138, "RzBmpButton138"},
                                                                     {p.SysModeBox, "SysModeBox"},
                                                                     {p.PresetModeEdit, "PresetModeEdit"},
                                                                     {p.CurrentModeLabel, "CurrentModeLabel"},
                                                                     {p.FirstCheckGrop, "FirstCheckGrop"},
                                                                     {p.PanelPassWordEdit, "PanelPassWordEdit"}};
    for (const auto& [control, name] : single) {
      SCOPED_TRACE(name);
      // A null binding is rejected first, since the lookup could also return null for a missing
      // name and the two would then match.
      ASSERT_NE(control, nullptr);
      EXPECT_EQ(control, named(name));
    }
    EXPECT_NE(p.templates, nullptr) << "the page and radio looks come with the controls";
    // The SUB controls are the ones of the control table's cells.
    EXPECT_EQ(p.SubMusHPType, CellOf(form.State().panel.table.PrimaryControls, MakeAddress(6, 8)));
    EXPECT_EQ(p.SubMusLPType, CellOf(form.State().panel.table.PrimaryControls, MakeAddress(6, 14)));
    EXPECT_EQ(p.SubMusHPuserQBar, CellOf(form.State().panel.table.PrimaryControls, MakeAddress(6, 12)));
    EXPECT_EQ(p.SubMusLPuserQBar, CellOf(form.State().panel.table.PrimaryControls, MakeAddress(6, 18)));
    // The three on and off mode images are bound in the order of ControlName's tables.
    for (int mode = 0; mode < 3; ++mode) {
      EXPECT_EQ(p.ModeOnImages[mode], named(ControlName::ModeOnImages[mode]));
      EXPECT_EQ(p.ModeOffImages[mode], named(ControlName::ModeOffImages[mode]));
    }
    // The band editor's sliders, spins and edits are bound in the order of BandEditorColumns.
    for (std::size_t i = 0; i < BandEditorColumns.size(); ++i) {
      EXPECT_EQ(p.BandEditorSliders[i], named(BandEditorColumns[i].slider));
      EXPECT_EQ(p.BandEditorSpins[i], named(BandEditorColumns[i].spin));
      EXPECT_EQ(p.BandEditorEdits[i], named(BandEditorColumns[i].edit));
    }
  }
}

}  // namespace
