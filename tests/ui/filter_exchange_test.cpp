// Room-correction filters in and out of the channel on show, on the real window: an import is one
// step of the edit history and reaches the device, a refused text changes nothing, an export writes
// the bands as filter text, and both are offered on the graph's context menu and the bottom bar.

#include <QAction>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "band_defaults.h"
#include "bmp_button.h"
#include "control_names.h"
#include "filter_files.h"
#include "graph_drawing.h"
#include "image.h"
#include "language.h"
#include "panel_fixture.h"
#include "panel_tables.h"

namespace {

constexpr int MainPage = 3;
constexpr int MainChannel = 5;
constexpr int MainBands = 5;
constexpr ParamAddress MainBandBlock = 0x051C;

class FakeFilterFiles : public FilterFiles {
 public:
  std::string OpenPath() override { return path; }
  std::string SavePath(const std::string& suggestedName) override {
    suggested = suggestedName;
    return path;
  }
  std::string path, suggested;
};

class FilterExchangeTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    form->SetFilterFiles(&files);
    C<BmpButton>(Pages[MainPage].button)->Click();
    files.path = (folder.path() + "/filters.txt").toStdString();
  }
  void Write(const std::string& text) { std::ofstream(files.path, std::ios::binary) << text; }
  std::string Read() {
    std::ifstream in(files.path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void Trigger(const char* action) {
    auto* a = form->findChild<QAction*>(QString::fromUtf8(action));
    ASSERT_NE(a, nullptr);
    a->trigger();
    QCoreApplication::processEvents();
  }
  BandSteps Band(int b) {
    BandSteps steps{};
    for (int role = 0; role < BandRoleCount; ++role)
      steps[role] = session.image.ViewTable[MainChannel][EqFirstSlot[MainChannel] + BandRoleCount * b + role];
    return steps;
  }
  // The band frames sent to the Main block: the band number and its five values.
  std::vector<std::vector<int>> BandFrames() {
    std::vector<std::vector<int>> frames;
    for (const Sent& s : Sends())
      if (s.address == MainBandBlock && (frames.empty() || frames.back() != s.values)) frames.push_back(s.values);
    return frames;
  }

  QTemporaryDir folder;
  FakeFilterFiles files;
};

TEST_F(FilterExchangeTest, AnImportIsOneUndoStepAndReachesTheDevice) {
  std::vector<BandSteps> before;
  for (int b = 0; b < MainBands; ++b) before.push_back(Band(b));
  Sends();
  Write("Preamp: -3 dB\nFilter 1: ON PK Fc 1000 Hz Gain -6 dB Q 4.00\nFilter 2: ON HSC Fc 30000 Hz Gain 2 dB\n");
  Trigger(ControlName::ImportFiltersAction);

  EXPECT_EQ(Band(0), (BandSteps{PeakingBand, 204, 90, 40, before[0][BandShelfQRole]}));
  EXPECT_EQ(Band(1), (BandSteps{HighShelfBand, 361, 130, before[1][BandPeakQRole], 10}));
  for (int b = 2; b < MainBands; ++b) EXPECT_EQ(Band(b), DefaultBand(b, MainBands, false)) << b;
  EXPECT_EQ(form->UndoStack().count(), 1);
  ASSERT_EQ(shown.shown.size(), 1u);
  EXPECT_EQ(shown.shown[0].caption, "Import filters");
  EXPECT_NE(shown.shown[0].text.find("line 3: Fc 30000 Hz is past the scale, set to 20600.0 Hz"), std::string::npos);
  EXPECT_NE(shown.shown[0].text.find("Largest difference"), std::string::npos);
  EXPECT_NE(shown.shown[0].text.find("Preamp -3 dB not applied"), std::string::npos);

  // Every band went to the device with its new values.
  std::vector<std::vector<int>> frames = BandFrames();
  for (int b = 0; b < MainBands; ++b) {
    SCOPED_TRACE(b);
    const BandSteps now = Band(b);
    std::vector<int> expected{b};
    expected.insert(expected.end(), now.begin(), now.end());
    EXPECT_NE(std::find(frames.begin(), frames.end(), expected), frames.end());
  }

  // One undo brings every band back, on the device too.
  C<BmpButton>(ControlName::UndoBtn)->Click();
  for (int b = 0; b < MainBands; ++b) EXPECT_EQ(Band(b), before[b]) << b;
  frames = BandFrames();
  ASSERT_FALSE(frames.empty());
  EXPECT_EQ(frames.back()[2], before[frames.back()[0]][BandFrequencyRole]);
}

TEST_F(FilterExchangeTest, ARefusedFileChangesNothingAndSaysWhy) {
  std::vector<BandSteps> before;
  for (int b = 0; b < MainBands; ++b) before.push_back(Band(b));
  Sends();
  Write("Filter 1: ON PK Fc 1000 Hz Gain -6 dB Q 4.00\nFilter 2: ON LP Fc 80 Hz\n");
  Trigger(ControlName::ImportFiltersAction);
  for (int b = 0; b < MainBands; ++b) EXPECT_EQ(Band(b), before[b]) << b;
  EXPECT_EQ(form->UndoStack().count(), 0);
  EXPECT_TRUE(BandFrames().empty());
  ASSERT_EQ(shown.shown.size(), 1u);
  EXPECT_NE(shown.shown[0].text.find("line 2: filter type LP cannot be imported"), std::string::npos);
  EXPECT_NE(shown.shown[0].text.find("Nothing was changed."), std::string::npos);
}

// The menu re-texts with the window; a refused file's message is composed in the language chosen.
TEST_F(FilterExchangeTest, TheMenuAndItsMessagesFollowTheLanguage) {
  // The language is the whole program's: a failed assertion must not leave the next test in Chinese.
  const struct OriginalAfterwards {
    ~OriginalAfterwards() { UseLanguage(Language::Original); }
  } restore;
  const auto use = [](Language language) {
    UseLanguage(language);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  };
  auto* import = form->findChild<QAction*>(QString::fromUtf8(ControlName::ImportFiltersAction));
  ASSERT_NE(import, nullptr);
  use(Language::Chinese);
  EXPECT_EQ(import->text(), QString::fromUtf8("导入滤波器…"));
  Write("Filter 1: ON LP Fc 80 Hz\n");
  Trigger(ControlName::ImportFiltersAction);
  ASSERT_EQ(shown.shown.size(), 1u);
  EXPECT_NE(shown.shown[0].text.find("第 1 行：无法导入滤波器类型 LP"), std::string::npos) << shown.shown[0].text;
  EXPECT_NE(shown.shown[0].text.find("\n未做任何更改。"), std::string::npos) << shown.shown[0].text;
  Write("Preamp: -3 dB\nFilter 1: ON PK Fc 1000 Hz Gain 20 dB Q 1\n");
  Trigger(ControlName::ImportFiltersAction);
  ASSERT_EQ(shown.shown.size(), 2u);
  for (const char* line : {"个频段中有 1 个按滤波器设置", "第 2 行：Gain 20 dB 超出刻度范围", "前级增益 -3 dB 未应用"})
    EXPECT_NE(shown.shown[1].text.find(line), std::string::npos) << shown.shown[1].text;
  use(Language::Original);
  EXPECT_EQ(import->text(), QString::fromUtf8("Import filters…"));
}

TEST_F(FilterExchangeTest, AnExportWritesTheBandsAsFilterTextThatImportsBackToTheSameSteps) {
  // 2500 Hz and -1.5 dB lie between steps: the export shows the steps taken (-1.5 dB rounds to even).
  Write("Filter 1: ON LS Fc 105 Hz Gain 3 dB Q 0.71\nFilter 2: ON PK Fc 2500 Hz Gain -1.5 dB Q 2.0\n");
  Trigger(ControlName::ImportFiltersAction);
  std::vector<BandSteps> imported;
  for (int b = 0; b < MainBands; ++b) imported.push_back(Band(b));
  std::remove(files.path.c_str());

  Trigger(ControlName::ExportFiltersAction);
  EXPECT_EQ(files.suggested, "main-filters.txt");
  const std::string text = Read();
  EXPECT_EQ(text.substr(0, text.find("Filter 3")),
            "Filter 1: ON LSC Fc 105.0 Hz Gain 3.0 dB Q 0.71\nFilter 2: ON PK Fc 2520.0 Hz Gain -1.6 dB Q 2.00\n");
  Trigger(ControlName::ImportFiltersAction);
  for (int b = 0; b < MainBands; ++b) EXPECT_EQ(Band(b), imported[b]) << b;
}

TEST_F(FilterExchangeTest, TheGraphsContextMenuAndTheBottomBarButtonOfferBothActions) {
  auto* menu = form->findChild<QMenu*>(QString::fromUtf8(ControlName::FilterMenu));
  ASSERT_NE(menu, nullptr);
  Image* plot = State().graphView.Image1;
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20), plot->mapToGlobal(QPoint(20, 20)));
  QApplication::sendEvent(plot, &event);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_TRUE(form->findChild<QAction*>(QString::fromUtf8(ControlName::ImportFiltersAction))->isEnabled());
  menu->hide();
  C<BmpButton>(ControlName::FilterMenuBtn)->Click();
  EXPECT_TRUE(menu->isVisible());
  menu->hide();
  // The System page has no equaliser: nothing to import into or export from.
  C<BmpButton>(Pages[PageCount - 1].button)->Click();
  C<BmpButton>(ControlName::FilterMenuBtn)->Click();
  EXPECT_FALSE(form->findChild<QAction*>(QString::fromUtf8(ControlName::ExportFiltersAction))->isEnabled());
  menu->hide();
}

// The export's dialog: a name typed without a suffix is written as a .txt file; a name with one
// keeps it.
TEST(FilterFileDialogTest, ANameTypedWithoutASuffixGetsTxt) {
  const QTemporaryDir folder;
  const struct {
    const char* typed;
    const char* written;
  } cases[] = {{"room", "room.txt"}, {"room.txt", "room.txt"}, {"room.flt", "room.flt"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      dialog->selectFile(folder.filePath(QString::fromUtf8(c.typed)));
      static_cast<QDialog*>(dialog)->accept();  // as the Save button does
    });
    DialogFilterFiles files;
    EXPECT_EQ(files.SavePath("Main-filters.txt"), folder.filePath(QString::fromUtf8(c.written)).toStdString());
  }
}

}  // namespace
