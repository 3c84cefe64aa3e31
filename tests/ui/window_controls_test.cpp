// Every control the window's tables name: it exists exactly once under its name, is of its kind and
// carries its design values; and the page tables give each row control its parameter address.

#include <QTimer>
#include <gtest/gtest.h>
#include <map>

#include "bmp_button.h"
#include "combo_box.h"
#include "device_session.h"
#include "edit.h"
#include "image.h"
#include "label.h"
#include "main_window.h"
#include "page_control.h"
#include "panel.h"
#include "panel_tables.h"
#include "scroll_box.h"
#include "spin_buttons.h"
#include "status_pane.h"
#include "track_bar.h"
#include "value_list.h"

namespace {

// Each value names the widget class IsKind checks for; Slider and VerticalSlider are both TrackBar
// and differ only by orientation.
enum class Kind {
  Slider,
  VerticalSlider,
  Edit,
  List,
  Pane,
  Button,
  Spin,
  Image,
  Label,
  Panel,
  ScrollBox,
  Pages,
  Sheet,
  Values
};

// One control the window must hold, built by the helpers below; "-" and -1 mean a value is not
// checked, while hidden is always checked except for sheets.
struct Expected {
  std::string name;
  Kind kind;
  std::string caption = "-";  // a button's or label's caption, an edit's text, a list's items joined by "|"
  std::string hint = "-";     // what it keeps for its handlers, as KeptOf writes it; "-": not checked
  int max = -1;               // sliders: range 0..max and design position
  int position = -1;
  // Checked only against the page tables in PanelTablesAddressTest, not against the built window.
  int address = -1;  // the parameter the page tables bind it to
  // Defaults to visible, so any control left unwrapped by Hidden must be visible in the design
  // window.
  bool hidden = false;
  // Compared with ControlData's Tag when 0 or above; page buttons use it for the page index and
  // band labels for the channel.
  int tag = -1;
};

// Position defaults to 1, so unlike other entries a slider's design position is checked unless a
// caller overrides it.
Expected Slider(std::string name, int max, int address, int position = 1) {
  return {.name = std::move(name), .kind = Kind::Slider, .max = max, .position = position, .address = address};
}
// The pane's value kind goes into hint, which KeptOf reads back as the number of the control's
// data Kind.
Expected Pane(std::string name, std::string kind) {
  return {.name = std::move(name), .kind = Kind::Pane, .hint = std::move(kind)};
}
Expected Spin(std::string name) { return {.name = std::move(name), .kind = Kind::Spin}; }
// A phase button shows "+" and keeps "1", which KeptOf yields when the button is on or its place
// number is 1.
Expected Phase(std::string name, int address) {
  return {.name = std::move(name), .kind = Kind::Button, .caption = "+", .hint = "1", .address = address};
}
// Leaving caption and hint at "-" checks only name, kind and visibility; address joins the table
// binding check.
Expected Button(std::string name, std::string caption = "-", std::string hint = "-", int address = -1) {
  return {.name = std::move(name),
          .kind = Kind::Button,
          .caption = std::move(caption),
          .hint = std::move(hint),
          .address = address};
}
// For controls whose only checked values are kind, visibility and, optionally, caption.
Expected Of(std::string name, Kind kind, std::string caption = "-") {
  return {.name = std::move(name), .kind = kind, .caption = std::move(caption)};
}
// Marks the control as one that must be hidden in the design window.
Expected Hidden(Expected e) {
  e.hidden = true;
  return e;
}

// One slider row of a page: slider, pane with its kind, and optionally phase and spin buttons.
void Row(std::vector<Expected>& t, const std::string& stem, int max, const char* kind, int address,
         int phaseAddress = -1, int position = 1, const char* spin = nullptr) {
  // Every row gets a horizontal slider and a pane named from the same stem, such as "EchoTimeBar"
  // and "EchoTimePane".
  t.push_back(Slider(stem + "Bar", max, address, position));
  t.push_back(Pane(stem + "Pane", kind));
  // Cuts the last five characters, which in every row given a phase address is "Level", so
  // "MainMusLevel" yields "MainMusPhaseBtn" and "EchoEffLevel" yields "EchoEffPhaseBtn".
  if (phaseAddress >= 0) t.push_back(Phase(stem.substr(0, stem.size() - 5) + "PhaseBtn", phaseAddress));
  // Spin buttons are named outright rather than from the stem, since their names do not follow it.
  if (spin) t.push_back(Spin(spin));
}

// The output pages' mix levels, limiter and high-pass rows.
void OutputRows(std::vector<Expected>& t, const std::string& p, int channel, int levels, int levelMax, int limiter) {
  // Only the first `levels` names are used, so the Sub page, passing 2, has rows just for Mus and
  // Mic.
  const char* mixes[] = {"Mus", "Mic", "Echo", "Rvb"};
  for (int i = 0; i < levels; ++i)
    Row(t, p + mixes[i] + "Level", levelMax, "9", channel << 8 | 4 * i, channel << 8 | (4 * i + 2));
  // The four limiter rows follow from the offset: Main's 20 gives 0x0514 to 0x0517, Sur's 18 gives
  // 0x0812 to 0x0815.
  Row(t, p + "RmsAttack", 15, "17", channel << 8 | limiter);
  Row(t, p + "RmsRelease", 7, "16", channel << 8 | (limiter + 1));
  Row(t, p + "RmsLevel", 34, "14", channel << 8 | (limiter + 2));
  Row(t, p + "RmsRatio", 40, "15", channel << 8 | (limiter + 3));
}

// clang-format off
std::vector<Expected> ExpectedControls() {
  // Controls whose names follow no pattern; the generated families are appended below.
  std::vector<Expected> t = {
      // The window shell.
      Of("Image2", Kind::Image), Of("Label77", Kind::Label, "Zadav Udedaz Evavozazad Ov 1.1.6"),
      Button("RzBmpButton1"), Button("RzBmpButton2"), Button("RzBmpButton3"),
      Of("TopTileGrop", Kind::Panel), Of("MUSBarBox", Kind::Panel), Hidden(Of("LinkLabel", Kind::Label)),
      Of("RzGroupBox2", Kind::Panel), Of("FormPageItem", Kind::Pages),
      Of("AdvTabSheet1_mus", Kind::Sheet, "音乐"), Of("AdvTabSheet2_mic", Kind::Sheet, "话筒"),
      Of("AdvTabSheet3_Eff", Kind::Sheet, "效果"), Of("AdvTabSheet4_Main", Kind::Sheet, "主输出"),
      Of("AdvTabSheet5_Center", Kind::Sheet, "中置"), Of("AdvTabSheet6_Sub", Kind::Sheet, "超低音"),
      Of("AdvTabSheet7_sur", Kind::Sheet, "后置"), Of("AdvTabSheet8_Sys", Kind::Sheet, "系统"), Of("AdvTabSheet1", Kind::Sheet),
      Of("AdvPanel1", Kind::Panel), Of("AdvPanel2", Kind::Panel), Of("Image1", Kind::Image), Of("EQlabel", Kind::Label),
      Hidden(Of("EQPassLabel", Kind::Label, "EQ PASS")), Hidden(Of("HPF", Kind::Image)), Hidden(Of("LPF", Kind::Image)),
      Of("RzGroupBox3", Kind::Panel), Button("LinkBtn"), Button("UnLinkBtn"), Of("SingleDiscoGrop", Kind::Panel),
      Button("AutoModeBtn", "Manual"), Button("ManulModeBtn", "Auto"), Button("SingModeBtn", "Sing"),
      Button("DiscoModeBtn", "Disco"), Button("EQResetBtn", "EQ Reset"), Button("MusEQAllpassBtn", "EQ pass"),
      // Hidden helpers.
      Hidden({.name = "Example", .kind = Kind::Edit, .caption = "0Example", .hint = "0"}), Hidden(Button("ExampleBtn")),
      Hidden(Of("ComComboBox1", Kind::List)), Hidden(Of("RzGroupBox10", Kind::Panel)),
      {.name = "MusEQTrackBar1", .kind = Kind::Slider, .max = 361}, Button("MusEQBmpBtn1"),
      // The common band editor.
      Of("EQCotrolGrop", Kind::Panel), Of("COMEQlabel", Kind::Label, "调节当前EQ段：1"),
      {.name = "ComEQFreBar", .kind = Kind::VerticalSlider, .max = 361}, {.name = "ComEQGainBar", .kind = Kind::VerticalSlider, .max = 180},
      {.name = "ComEQQvalueBar", .kind = Kind::VerticalSlider, .max = 100}, Of("ComEQFreEdit", Kind::Edit),
      Of("ComEQGainEdit", Kind::Edit), Of("ComEQQvalueEdit", Kind::Edit), Spin("ComEQFreUpDownBtn"),
      Spin("ComEQGainUpDownBtn"), Spin("ComEQQvalueUpDownBtn"),
      // Music page.
      Button("SysInput", "-", "0", 0x090E), Button("SysInput2", "-", "1", 0x090E), Of("SignRzGroup", Kind::Panel),
      {.name = "SysMusInputLevelBox", .kind = Kind::List, .caption = "0dB|3dB|6dB", .address = 0x0903},
      Hidden(Button("SysMusInputLevel", "-", "0")), Hidden(Button("SysMusInputLevel2", "-", "1")),
      Hidden(Button("SysMusInputLevel3", "-", "2")), Of("MusScrollBox", Kind::ScrollBox),
      // MIC page.
      Button("MicABtn", "MIC A group", "0"), Button("MicBBtn", "MIC B group", "1"),
      {.name = "MicPanScrollBar", .kind = Kind::Slider, .max = 5, .position = 0}, Of("MicScrollBox", Kind::ScrollBox),
      Button("MicFBERadioBtn1", "-", "0", 0x0101), Button("MicFBERadioBtn2", "-", "1", 0x0101),
      Button("MicFBERadioBtn3", "-", "2", 0x0101), Button("MicFBERadioBtn4", "-", "3", 0x0101),
      // Effect page.
      Of("AdvScrollBox6", Kind::ScrollBox),
      // Output pages.
      Of("MainScrollBar", Kind::ScrollBox), Of("CenterScrollBar", Kind::ScrollBox), Of("AdvScrollBox3", Kind::ScrollBox),
      Of("SurScrollBar", Kind::ScrollBox),
      Button("MainMusHPslope", "-", "0", 0x0512), Button("MainMusHPslope2", "-", "1", 0x0512),
      Button("CenterMusHPslope", "-", "0", 0x0712), Button("CenterMusHPslope2", "-", "1", 0x0712),
      Button("MainLmuteBtn", "L CH Mute", "0", 0x051A), Button("MainRmuteBtn", "R CH Mute", "0", 0x051B),
      Button("CentermuteBtn", "Mute", "0", 0x0719), Button("SubmuteBtn", "Mute", "0", 0x0619),
      Button("SurLmuteBtn", "L CH Mute", "0", 0x0818), Button("SurRmuteBtn", "R CH Mute", "0", 0x0819),
      {.name = "SubMusHPType", .kind = Kind::List,
       .caption = "Besell 24dB|Butterworth 24dB|Link Riley 24dB|USER 12dB|USER 24dB", .address = 0x0608},
      {.name = "SubMusLPType", .kind = Kind::List,
       .caption = "Besell 24dB|Butterworth 24dB|Link Riley 24dB|USER 12dB|USER 24dB", .address = 0x060E},
      // System page.
      Of("CurvyPanel22", Kind::Panel), Of("CurvyPanel19", Kind::Panel), Of("CurvyPanel20", Kind::Panel),
      Of("RzGroupBox4", Kind::Panel), Of("CurvyPanel23", Kind::Panel), Of("SysUserMangerGrop", Kind::Panel),
      Of("SysPassEdit", Kind::Edit), Button("RzBmpButton118", "OK"), Button("SysUserBtn", "-", "0", 0x090C),
      Button("SysManagerBtn", "-", "1", 0x090C), Of("SysPanelLabel1", Kind::Edit), Of("NewSysPassLabel1", Kind::Edit),
      Of("NewSysPassLabel2", Kind::Edit), Button("SysPanelBtn1", "-", "0", 0x090D), Button("SysPanelBtn2", "-", "1", 0x090D),
      Of("PassPanelLabel1", Kind::Edit), Of("NewPassLabel1", Kind::Edit), Of("NewPassLabel2", Kind::Edit),
      {.name = "SysModeBox", .kind = Kind::List, .caption = "1-|2-|3-|4-|5-|6-|7-|8-|9-|10-|11-|12-|13-|14-|15-|16-"},
      Of("PresetModeEdit", Kind::Edit), Of("CurrentModeLabel", Kind::Label),
      Button("RzBmpButton121", "Call Equipment Mode"), Button("RzBmpButton138", "Save Equipment Mode"),
      Of("DeviceIDLabel", Kind::Label), Hidden(Of("FirstCheckGrop", Kind::Panel)), Of("PanelPassWordEdit", Kind::Edit),
      Button("RzBmpButton4", "OK"),
      // The mode files.
      Of("FileEdit", Kind::Edit), Button("RzBmpButton120", "Save date in PC"), Button("RzBmpButton119", "Upload date to Equipment"),
      Of("ValueListEditor1", Kind::Values),
  };

  // Page buttons, their Tag is the page index.
  const char* captions[] = {"Music", "MIC", "Effect", "Main output", "Center output", "SUB output", "SUR  output", "System"};
  // FormTabBtn1 to FormTabBtn8 carry Tags 0 to 7 and the captions in page order.
  for (int p = 0; p < 8; ++p)
    t.push_back({.name = "FormTabBtn" + std::to_string(p + 1), .kind = Kind::Button, .caption = captions[p], .tag = p});
  // The graph handles and the mode-image templates.
  for (int i = 1; i <= 15; ++i) t.push_back(Hidden(Of("EP" + std::to_string(i), Kind::Image)));
  // Six hidden templates, one ON and one OFF image per band mode.
  for (const char* mode : {"PEQ", "LSQ", "HSQ"})
    for (const char* look : {"_ONImage", "_OFFImage"}) t.push_back(Hidden(Of(std::string(mode) + look, Kind::Image)));

  // Slider rows.
  Row(t, "MicHPFre", 143, "6", 0x0100, -1, 100, "MicHPFreUpDownBtn");
  // The effect and direct level rows have a phase button one address below the level, here 0x0300
  // for 0x0301.
  Row(t, "EchoEffLevel", 100, "8", 0x0301, 0x0300);
  Row(t, "EchoDirectLevel", 100, "8", 0x0303, 0x0302);
  Row(t, "EchoHPFre", 241, "13", 0x0304, -1, 1, "EchoHPFreUpDownBtn");
  Row(t, "EchoLPFre", 194, "7", 0x0305, -1, 1, "EchoLPFreUpDownBtn");
  Row(t, "EchoPreDelay", 125, "11", 0x0306);
  Row(t, "EchoTime", 250, "11", 0x0307);
  Row(t, "EchoRepeat", 90, "8", 0x0308);
  Row(t, "EchoRTime", 100, "10", 0x0309);
  Row(t, "EchoRPreDelay", 50, "8", 0x030A);
  Row(t, "RvbEffLevel", 100, "8", 0x0401, 0x0400);
  Row(t, "RvbDirectLevel", 100, "8", 0x0403, 0x0402);
  Row(t, "RvbTime", 80, "12", 0x0404);
  Row(t, "RvbPreDelay", 100, "11", 0x0405);
  Row(t, "RvbHPFre", 241, "13", 0x0406, -1, 1, "RvbHPFreUpDownBtn");
  Row(t, "RvbLPFre", 194, "7", 0x0407, -1, 1, "RvbLPFreUpDownBtn");
  // Main, Center and Sur have four mix rows of range 0..100; Sub below has two of range 0..200.
  OutputRows(t, "Main", 5, 4, 100, 20);
  Row(t, "MainMusHPFre", 143, "6", 0x0510, -1, 100, "MainHPFreUpDownBtn");
  Row(t, "MainLdelay", 500, "18", 0x0518);
  Row(t, "MainRdelay", 500, "18", 0x0519);
  OutputRows(t, "Center", 7, 4, 100, 20);
  Row(t, "CenterMusHPFre", 143, "6", 0x0710, -1, 100, "CenterHPFreUpDownBtn");
  Row(t, "Centerdelay", 500, "18", 0x0718);
  // Sub's channel is 6, so its rows sit in the 0x06xx block although its page comes after Center.
  OutputRows(t, "Sub", 6, 2, 200, 20);
  Row(t, "Subdelay", 500, "18", 0x0618);
  Row(t, "SubMusHPFre", 143, "6", 0x060A, -1, 100, "SubHPFreUpDownBtn");
  Row(t, "SubMusHPuserQ", 23, "19", 0x060C, -1, 15, "SubMusHPuserQUpDownBtn");
  Row(t, "SubMusLPFre", 143, "6", 0x0610, -1, 100, "SubLPFreUpDownBtn");
  Row(t, "SubMusLPuserQ", 23, "19", 0x0612, -1, 15, "SubMusLPuserQUpDownBtn");
  OutputRows(t, "Sur", 8, 4, 100, 18);
  Row(t, "SurMusHPFre", 143, "6", 0x0810, -1, 100, "SurHPFreUpDownBtn");
  Row(t, "SurLdelay", 500, "18", 0x0816);
  Row(t, "SurRdelay", 500, "18", 0x0817);

  // The volume triples: master on the page bar (place 0, at 10), start and limit on the System page.
  const struct {
    // Role suffix of the slider and pane names.
    const char* role;
    // Written into each slider's hint; it is the slider's place in its triple as KeptOf reports
    // it.
    const char* hint;
    // The design position of all three sliders of the role.
    int position;
    // Low byte of the address per channel, in the order Mus, Mic, Eff, ORed into 0x0900: StartVol
    // on Mic gives 0x0908, NormalVol on Mus 0x0920.
    int columns[3];
  } triples[] = {{"NormalVol", "0", 10, {0x20, 0x21, 0x22}}, {"StartVol", "1", 50, {6, 8, 10}}, {"MaxVol", "2", 50, {7, 9, 11}}};
  const char* channels[] = {"Mus", "Mic", "Eff"};
  for (const auto& triple : triples)
    for (int c = 0; c < 3; ++c) {
      // For example "SysMicStartVol", giving "SysMicStartVolBar" and "SysMicStartVolPane".
      const std::string stem = std::string("Sys") + channels[c] + triple.role;
      // All nine sliders share the range 0..84.
      Expected slider = Slider(stem + "Bar", 84, 0x0900 | triple.columns[c], triple.position);
      slider.hint = triple.hint;
      t.push_back(slider);
      t.push_back(Pane(stem + "Pane", "0"));
    }

  // The band columns: prefix, spin-button prefix, number-label prefix, bands, channel, band 1's
  // frequency slot.
  const struct {
    // The three prefixes differ for some groups: Mic's spin buttons are spelled "MIc", and the
    // Echo band labels use "Eff".
    const char *prefix, *spin, *label;
    int bands, channel;
    const char* firstFrequency;
  } groups[] = {{"Mus", "Mus", "Mus", 10, 0, "5"},        {"Mic", "MIc", "Mic", 15, 1, "5"},
                {"Echo", "Echo", "Eff", 3, 3, "14"},      {"Main", "Main", "Main", 5, 5, "31"},
                {"Center", "Center", "Center", 5, 7, "29"}, {"Sub", "Sub", "Sub", 3, 6, "29"},
                {"Sur", "Sur", "Sur", 5, 8, "29"}};
  for (const auto& g : groups)
    for (int n = 1; n <= g.bands; ++n) {
      // Band numbers start at 1, so Mus yields bands 1 to 10 and Mic 1 to 15.
      const std::string band = std::to_string(n), p = g.prefix, s = g.spin;
      // The band label shows its own number, keeps the group's first-frequency slot as its number,
      // and carries the channel as Tag.
      t.push_back({.name = g.label + std::string("EQPointLabel") + band, .kind = Kind::Label, .caption = band,
                   .hint = g.firstFrequency, .tag = g.channel});
      // Three image buttons per band, one per mode, named like "MusPEQBtn3".
      for (const char* image : {"PEQBtn", "LSQBtn", "HSQBtn"}) t.push_back(Of(p + image + band, Kind::Image));
      t.push_back({.name = p + "ModeBox" + band, .kind = Kind::List, .caption = "PEQ|LSEQ|HSEQ", .hint = "1"});
      // Gain sliders run 0..180 and start at the top of the range.
      t.push_back({.name = p + "EQGainBar" + band, .kind = Kind::VerticalSlider, .max = 180, .position = 180});
      // The edits' design texts and the value-kind numbers that KeptOf returns for them: 3 gain, 2
      // frequency, 4 Q.
      t.push_back({.name = p + "GainEdit" + band, .kind = Kind::Edit, .caption = "-24.0dB", .hint = "3"});
      t.push_back({.name = p + "FreEdit" + band, .kind = Kind::Edit, .caption = "20000.0", .hint = "2"});
      t.push_back({.name = p + "QEdit" + band, .kind = Kind::Edit, .caption = "128.00", .hint = "4"});
      for (const char* spin : {"GainUpDownBtn", "FreUpDownBtn", "QUpDownBtn"}) t.push_back(Spin(s + spin + band));
    }
  return t;
}
// clang-format on

QString Joined(const QStringList& items) { return items.join(QLatin1Char('|')); }

// The caption, text or items a control shows; empty when its kind has none.
QString CaptionOf(QObject* control) {
  // Tries each class that has a caption or text in turn; a combo box's items are joined with "|"
  // to match the table's form.
  if (auto* b = qobject_cast<BmpButton*>(control)) return b->Caption();
  if (auto* l = qobject_cast<Label*>(control)) return l->Caption();
  if (auto* e = qobject_cast<Edit*>(control)) return e->Text();
  if (auto* c = qobject_cast<ComboBox*>(control)) return Joined(c->Items());
  if (auto* s = qobject_cast<TabSheet*>(control)) return s->Caption();
  // Other kinds have none, so a table entry giving them a caption would fail against this empty
  // string.
  return {};
}

// Returns true when the object casts to the kind's class; a track bar also has to match the
// slider's orientation.
bool IsKind(QObject* control, Kind kind) {
  switch (kind) {
    case Kind::Slider:
      return qobject_cast<TrackBar*>(control) && qobject_cast<TrackBar*>(control)->Orientation() == Qt::Horizontal;
    case Kind::VerticalSlider:
      return qobject_cast<TrackBar*>(control) && qobject_cast<TrackBar*>(control)->Orientation() == Qt::Vertical;
    case Kind::Edit: return qobject_cast<Edit*>(control);
    case Kind::List: return qobject_cast<ComboBox*>(control);
    case Kind::Pane: return qobject_cast<StatusPane*>(control);
    case Kind::Button: return qobject_cast<BmpButton*>(control);
    case Kind::Spin: return qobject_cast<SpinButtons*>(control);
    case Kind::Image: return qobject_cast<Image*>(control);
    case Kind::Label: return qobject_cast<Label*>(control);
    case Kind::Panel: return qobject_cast<Panel*>(control);
    case Kind::ScrollBox: return qobject_cast<ScrollBox*>(control);
    case Kind::Pages: return qobject_cast<PageControl*>(control);
    case Kind::Sheet: return qobject_cast<TabSheet*>(control);
    case Kind::Values: return qobject_cast<ValueList*>(control);
  }
  // Reached only for a value outside the enum; the switch covers every enumerator.
  return false;
}

// The shared window is built and shown once for the whole suite, and each test reads it through
// form; a test that changes it must restore it for the tests after it.
class WindowControlsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    session = new DeviceSession;
    // The window takes the session by reference, so the session is created first and must outlive
    // it.
    form = new MainWindow(*session);
    form->show();
  }
  static void TearDownTestSuite() {
    // The window goes before the session it refers to.
    delete form;
    delete session;
  }
  static DeviceSession* session;
  static MainWindow* form;
};
DeviceSession* WindowControlsTest::session = nullptr;
MainWindow* WindowControlsTest::form = nullptr;

// What a control keeps for its handlers, written as the table writes it: a value kind's number (empty
// for none), a button's place in its group or 1 while it is on, a slider's place in its volume
// triple, a band number's first frequency slot.
QString KeptOf(const ControlData& data, Kind kind) {
  // Panes, edits and lists report their value kind's number, or an empty string when no kind is
  // set.
  if (kind == Kind::Pane || kind == Kind::Edit || kind == Kind::List)
    return data.Kind ? QString::number(static_cast<int>(*data.Kind)) : QString();
  // A button that is on reports 1 whatever its number; sliders, labels and buttons that are off
  // report their stored Number.
  return QString::number(kind == Kind::Button && data.On ? 1 : data.Number);
}

// The design values: what the window holds before its first showing fills it from the image.
TEST_F(WindowControlsTest, EveryNamedControlExistsOnceWithItsKindAndDesignValues) {
  // A window that is never shown, unlike the suite's form, so its values are the design ones
  // before the first showing fills them.
  DeviceSession designSession;
  const MainWindow design(designSession);
  for (const Expected& e : ExpectedControls()) {
    SCOPED_TRACE(e.name);
    // The search by name is recursive over all descendants; an ASSERT on exactly one match ends
    // this test at the first missing or duplicated name.
    const QList<QObject*> found = design.findChildren<QObject*>(QString::fromStdString(e.name));
    ASSERT_EQ(found.size(), 1);
    QObject* control = found.front();
    EXPECT_TRUE(IsKind(control, e.kind));
    if (e.caption != "-") {
      EXPECT_EQ(CaptionOf(control), QString::fromStdString(e.caption));
    }
    if (e.hint != "-") {
      // The table's hint string is compared with KeptOf's rendering of the control's data.
      EXPECT_EQ(KeptOf(*ControlDataOf(control), e.kind), QString::fromStdString(e.hint));
    }
    if (e.tag >= 0) {
      EXPECT_EQ(ControlDataOf(control)->Tag, e.tag);
    }
    // Range and position are checked only for track bars whose entry gives a max; ComEQ and band
    // sliders give it explicitly.
    if (auto* slider = qobject_cast<TrackBar*>(control); slider && e.max >= 0) {
      EXPECT_EQ(slider->Max(), e.max);
      if (e.position >= 0) {
        EXPECT_EQ(slider->Position(), e.position);
      }
    }
    if (e.kind != Kind::Sheet) {  // the page control shows one sheet at a time
      // isHidden reports an explicit hide, which holds in a window that has never been shown.
      EXPECT_EQ(qobject_cast<QWidget*>(control)->isHidden(), e.hidden);
    }
    EXPECT_TRUE(control->objectName() == QString::fromStdString(e.name));
    EXPECT_TRUE(qobject_cast<QWidget*>(control)->toolTip().isEmpty());  // its data is never a tooltip
  }
}

// The panel refresh tells buttons apart by their width: 13 pixels is the first of a radio group,
// 15 a phase button. No other button may have either width.
TEST_F(WindowControlsTest, OnlyRadioButtonsAre13AndOnlyPhaseButtons15PixelsWide) {
  // Runs over every BmpButton in the shown window, not only those in the table.
  for (BmpButton* button : form->findChildren<BmpButton*>()) {
    SCOPED_TRACE(button->objectName().toStdString());
    const QString name = button->objectName();
    // Names of the radio group buttons that the refresh must recognise by their 13-pixel width.
    const bool radio = name.contains(QStringLiteral("FBERadio")) || name.contains(QStringLiteral("HPslope")) ||
                       name.startsWith(QStringLiteral("SysInput")) ||
                       name.startsWith(QStringLiteral("SysMusInputLevel")) || name == QStringLiteral("SysUserBtn") ||
                       name == QStringLiteral("SysManagerBtn") || name.startsWith(QStringLiteral("SysPanelBtn"));
    const bool phase = name.endsWith(QStringLiteral("PhaseBtn"));
    // Both directions are checked: a radio button must be 13 wide, and no other button may be.
    EXPECT_EQ(button->Width() == 13, radio);
    EXPECT_EQ(button->Width() == 15, phase);
  }
}

TEST_F(WindowControlsTest, TheDisabledAtStartControlsAreDisabled) {
  // The controls that must start disabled on the shared window.
  for (const char* name : {"SubMusHPuserQBar", "SubMusLPuserQBar", "NewSysPassLabel1", "NewSysPassLabel2",
                           "NewPassLabel1", "NewPassLabel2", "RzBmpButton138", "SysUserMangerGrop"})
    EXPECT_FALSE(form->Control<QWidget>(name)->isEnabled()) << name;
  // The password edits: the login takes six characters, masked, while the panel password is shown
  // plainly.
  EXPECT_EQ(form->Control<Edit>("SysPassEdit")->maxLength(), 6);
  EXPECT_EQ(form->Control<Edit>("SysPassEdit")->echoMode(), QLineEdit::Password);
  EXPECT_EQ(form->Control<Edit>("PassPanelLabel1")->echoMode(), QLineEdit::Normal);  // shown in clear
  EXPECT_EQ(form->Control<Edit>("NewPassLabel1")->maxLength(), 4);
  EXPECT_EQ(form->Control<Edit>("PanelPassWordEdit")->maxLength(), 6);
  EXPECT_EQ(form->Control<Edit>("PresetModeEdit")->maxLength(), 20);
  EXPECT_TRUE(form->Control<Edit>("ComEQFreEdit")->isReadOnly());
}

TEST_F(WindowControlsTest, TheMicBoxShowsTenOfItsFifteenColumnsAndScrollsByOneColumnPerStep) {
  auto* box = form->Control<ScrollBox>("MicScrollBox");
  // 72 pixels per band column: ten fit in the viewport and fifteen make up the content, so the pan
  // slider has 15 - 10 = 5 steps.
  EXPECT_EQ(box->viewport()->width(), 10 * 72);
  EXPECT_EQ(box->widget()->width(), 15 * 72);
  EXPECT_EQ(form->Control<TrackBar>("MicPanScrollBar")->Max(), 5);
  // Scrolling to 5 × 72 pixels shows the last five columns, the pan slider's top step.
  box->SetHorzScrollPosition(5 * 72);
  EXPECT_EQ(box->HorzScrollPosition(), 5 * 72);
  // Puts the shared window back at its first column for later tests.
  box->SetHorzScrollPosition(0);
}

// Each mark of the common gain slider's scale sits at its own step; the bottom one reads -24.
TEST_F(WindowControlsTest, TheGainScaleMarksSitAtTheirSteps) {
  // Steps run 0..180 over -24..+12 dB, five steps per dB, so each 6 dB mark is 30 steps apart and
  // 0 dB is at 120.
  auto* slider = form->Control<TrackBar>("ComEQGainBar");
  const std::map<QString, int> steps{{"+12﹣", 180}, {"+6 ﹣", 150}, {" 0 ﹣", 120}, {"-6 ﹣", 90},
                                     {"-12﹣", 60},  {"-18 ﹣", 30}, {"-24﹣", 0}};
  int found = 0;
  for (Label* mark : form->Control<QWidget>("EQCotrolGrop")->findChildren<Label*>()) {
    // Labels under the group whose caption is not a scale mark are skipped.
    const auto step = steps.find(mark->Caption());
    if (step == steps.end()) continue;
    ++found;
    // The centre of the thumb at this step is mapped into the mark's parent so both y values share
    // coordinates.
    const int thumbCentre = slider->mapTo(mark->parentWidget(), QPoint(0, slider->CentreAt(step->second))).y();
    // A mark may be off by at most one pixel from the thumb centre.
    EXPECT_NEAR(mark->geometry().center().y(), thumbCentre, 1) << mark->Caption().toStdString();
  }
  // Seven matches means every mark was found, since a missing one would leave the count short.
  EXPECT_EQ(found, 7);
}

TEST_F(WindowControlsTest, TheGraphTimerTicksEvery15Ms) {
  // Looked up by object name among the window's children; a null result stops the test before
  // interval() is read.
  auto* timer = form->findChild<QTimer*>(QStringLiteral("Timer1"));
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->interval(), 15);
}

// The binding reads the same tables the pages are built from: every row control's address.
TEST(PanelTablesAddressTest, RowControlsCarryTheirParameters) {
  // Control name to parameter address, taken from the same tables the pages are built from; a name
  // met again keeps its last address.
  std::map<std::string, int> bound;
  const auto take = [&](const PageRow& row) {
    if (!row.slider.empty()) bound[row.slider] = row.address;
    if (!row.list.empty()) bound[row.list] = row.address;
    // A phase button binds to its own address, not to the row's.
    if (!row.phase.empty()) bound[row.phase] = row.phaseAddress;
    // In a toggle row each button carries its own address; in any other row all buttons share the
    // row's address.
    for (const RowButton& b : row.buttons) bound[b.name] = row.type == RowType::Toggle ? b.address : row.address;
  };
  // Pages before SystemPage come as columns of rows; the System page's rows come from the three
  // tables below.
  for (int page = 0; page < SystemPage; ++page)
    for (const RowColumn& column : PageRows(page))
      for (const PageRow& row : column) take(row);
  for (const auto* rows : {&MasterVolumeRows(), &VolumeManagementRows(), &SystemRadioRows()})
    for (const PageRow& row : *rows) take(row);

  // Only table entries that name an address are checked; each must be bound and bound to that
  // address.
  for (const Expected& e : ExpectedControls()) {
    if (e.address < 0) continue;
    SCOPED_TRACE(e.name);
    // A name absent from the tables stops the test here, since indexing the map would otherwise
    // insert a zero.
    ASSERT_TRUE(bound.count(e.name));
    EXPECT_EQ(bound[e.name], e.address);
  }
}

}  // namespace
