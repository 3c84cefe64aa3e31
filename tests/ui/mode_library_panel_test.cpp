// The mode-file library of the System page on the real window: the list, picking a name, saving with
// the overwrite question, loading with its confirmation and upload, and the names and files that are
// refused.

#include <QTemporaryDir>
#include <QTest>

#include <fstream>

#include "panel_fixture.h"
#include "bmp_button.h"
#include "diagnostic_log.h"
#include "edit.h"
#include "link_texts.h"
#include "mode_file.h"
#include "mode_folders.h"
#include "mode_library.h"
#include "mode_line.h"
#include "graph_state.h"
#include "sheet_printer.h"
#include "startup_state.h"
#include "system_addresses.h"
#include "track_bar.h"
#include "value_list.h"

namespace {

namespace fs = std::filesystem;

class ModeLibraryPanelTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    C<BmpButton>("FormTabBtn8")->Click();
    State().modeFolders.ModeFolder = fs::path(temp.path().toStdString()) / "DSP MODE";
    fs::create_directories(State().modeFolders.ModeFolder);
    list = C<ValueList>("ValueListEditor1");
    field = C<Edit>("FileEdit");
    saveButton = C<BmpButton>("RzBmpButton120");
    loadButton = C<BmpButton>("RzBmpButton119");
    before = session.image.DeviceTable;
  }

  fs::path File(const std::string& fileName) { return State().modeFolders.ModeFolder / fileName; }
  void Put(const std::string& fileName, const std::string& bytes) {
    std::ofstream(File(fileName), std::ios::binary) << bytes;
  }
  static std::string Get(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // A saved set whose every cell of channels 0..8 holds a different value.
  static DeviceTableCells Patterned(int seed) {
    DeviceTableCells table{};
    for (int c = 0; c <= ModeFileLastChannel; ++c)
      for (int j = 0; j <= ModeLastColumn(c); ++j) table[c][j] = (seed * 7919 + c * 1009 + j * 31) % 65536;
    return table;
  }
  static std::string FileOf(const DeviceTableCells& table) { return EncodeModeFile(ModeFileContentOf(table)); }
  std::vector<QString> Rows() const {
    std::vector<QString> rows;
    for (int r = 0; r < list->RowCount(); ++r) rows.push_back(list->Key(r) + QLatin1Char('=') + list->Value(r));
    return rows;
  }
  void Save(const QString& name) {
    field->SetText(name);
    saveButton->Click();
  }
  void Load(const QString& name) {
    field->SetText(name);
    loadButton->Click();
  }
  std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const auto& s : shown.shown) texts.push_back(s.caption + ": " + s.text);
    shown.shown.clear();
    return texts;
  }

  QTemporaryDir temp;
  ValueList* list = nullptr;
  Edit* field = nullptr;
  BmpButton* saveButton = nullptr;
  BmpButton* loadButton = nullptr;
  DeviceTableCells before{};  // the image the window starts with
};

// The fixture's folder starts empty, so the list built here holds exactly the files and the
// directory put there by the test.
TEST_F(ModeLibraryPanelTest, TheListShowsTheFolderSortedWithoutExtensionsKeyedFromZero) {
  // The names check several things. The extension is matched in any letter case. Only a final
  // ".Nddt" is cut off, so "a.b.Nddt" lists as "a.b". "x.Nddt1" is kept whole. "notes.txt" is left
  // out. The expected rows also show an order that ignores letter case.
  for (const char* name : {"live.Nddt", "Zoo.Nddt", "a.b.Nddt", "x.Nddt1", "Alpha.NDDT", "notes.txt"}) Put(name, "");
  // A directory whose name ends in the extension must not be listed.
  fs::create_directory(File("Folder.Nddt"));
  form->ModeLibrary().RefreshModeList();
  EXPECT_EQ(Rows(), (std::vector<QString>{"0=a.b", "1=Alpha", "2=live", "3=x.Nddt1", "4=Zoo"}));
  EXPECT_EQ(State().modeFolders.ModeFileNames, (std::vector<std::string>{"a.b", "Alpha", "live", "x.Nddt1", "Zoo"}));
  // After a refresh the field holds the first name of the sorted list.
  EXPECT_EQ(field->Text(), QStringLiteral("a.b"));
  EXPECT_EQ(list->toolTip().toStdString(), State().modeFolders.ModeFolder.string());

  // A row picked shows its name as it is; typing in the list changes nothing.
  list->SetRow(4);
  // SetRow and Row() count one ahead of the index that Key and Value take, so row 4 is entry 3,
  // "x.Nddt1". OnClick is raised directly to run the pick.
  list->OnClick(*list);
  EXPECT_EQ(field->Text(), QStringLiteral("x.Nddt1"));
  // The typed letters reach the list, yet the rows stay five and the value of entry 3 is
  // unchanged.
  QTest::keyClicks(list, QStringLiteral("abc"));
  EXPECT_EQ(Rows().size(), 5u);
  EXPECT_EQ(list->Value(3), QStringLiteral("x.Nddt1"));
}

TEST_F(ModeLibraryPanelTest, PickingARowPutsItsNameInTheFieldWithTheFocusOnceShown) {
  Put("Song.v1.2.Nddt", "");
  form->ModeLibrary().RefreshModeList();
  // The field is cleared first, so the name seen afterwards can only have come from the mouse
  // click.
  field->clear();
  list->SetRow(1);
  // The click goes through the viewport at the cell's centre, the way a real click arrives,
  // instead of raising OnClick.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0, 1)).center());
  EXPECT_EQ(field->Text(), QStringLiteral("Song.v1.2"));
  EXPECT_EQ(form->focusWidget(), field);
}

// The arrow keys move the selection, and the name field follows it while the keys stay in the list;
// Save then writes the name shown selected.
TEST_F(ModeLibraryPanelTest, TheRowChosenWithTheKeyboardFillsTheNameField) {
  for (const char* name : {"A.Nddt", "B.Nddt", "C.Nddt"}) Put(name, "");
  form->ModeLibrary().RefreshModeList();
  // The list takes the focus so that each keyClick goes to it, as a user's arrow keys would.
  list->setFocus();
  const struct {
    Qt::Key key;
    const char* name;
  } steps[] = {{Qt::Key_Down, "B"}, {Qt::Key_Down, "C"}, {Qt::Key_Up, "B"}, {Qt::Key_Up, "A"}, {Qt::Key_Down, "B"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    QTest::keyClick(list, step.key);
    // Row() - 1 turns the selected row into the entry index that Value takes.
    EXPECT_EQ(list->Value(list->Row() - 1), QString::fromUtf8(step.name));
    EXPECT_EQ(field->Text(), QString::fromUtf8(step.name));
    EXPECT_TRUE(list->hasFocus());
  }
  // B already exists, so the save shows the overwrite prompt, and this queued Ok lets it write.
  shown.answers = {DialogAnswer::Ok};
  saveButton->Click();
  EXPECT_EQ(Messages(), (std::vector<std::string>{"*prompt*: File already exists, overwrite it?"}));
  // B now holds bytes while C, passed over, is still empty, so the save used the name of the last
  // selection.
  EXPECT_GT(fs::file_size(File("B.Nddt")), 0u);
  EXPECT_EQ(fs::file_size(File("C.Nddt")), 0u);
}

TEST_F(ModeLibraryPanelTest, SavingWritesTheDeviceSetAndListsItUnderItsName) {
  session.image.DeviceTable = Patterned(1);
  Save(QStringLiteral("Song.v1.2"));
  // A save into an empty folder asks nothing.
  EXPECT_TRUE(shown.shown.empty());
  EXPECT_EQ(Get(File("Song.v1.2.Nddt")), FileOf(Patterned(1)));
  EXPECT_EQ(Rows(), (std::vector<QString>{"0=Song.v1.2"}));
  EXPECT_EQ(field->Text(), QStringLiteral("Song.v1.2"));
  // Row 1 is entry 0, so the new file is both listed and selected.
  EXPECT_EQ(list->Row(), 1);
  // Saving only writes the file; nothing goes to the device.
  EXPECT_TRUE(Sends().empty());
}

TEST_F(ModeLibraryPanelTest, AnExistingFileIsReplacedOnlyAfterOk) {
  Put("Live.Nddt", "old");
  form->ModeLibrary().RefreshModeList();
  // Late is not in the list, so its prompt shows that the existence check reads the folder, not
  // the listed names.
  Put("Late.Nddt", "old");  // put there by another program after the list was read
  session.image.DeviceTable = Patterned(2);
  for (const char* name : {"Live", "Late"}) {
    SCOPED_TRACE(name);
    const fs::path file = File(std::string(name) + ".Nddt");
    // Cancel must leave the old bytes in place.
    shown.answers = {DialogAnswer::Cancel};
    Save(QString::fromLatin1(name));
    ASSERT_EQ(shown.shown.size(), 1u);
    EXPECT_EQ(shown.shown[0].caption, "*prompt*");
    EXPECT_EQ(shown.shown[0].text, "File already exists, overwrite it?");
    EXPECT_EQ(shown.shown[0].buttons, DialogButtons::OkCancel);
    EXPECT_EQ(Get(file), "old");
    shown.shown.clear();

    // No answer is queued for this second try. The prompt still shows and the file is replaced.
    Save(QString::fromLatin1(name));
    EXPECT_EQ(shown.shown.size(), 1u);
    EXPECT_EQ(Get(file), FileOf(Patterned(2)));
    shown.shown.clear();
  }
  // Late now appears in the list, so the list was read again after the saves.
  EXPECT_EQ(Rows(), (std::vector<QString>{"0=Late", "1=Live"}));
}

TEST_F(ModeLibraryPanelTest, ANameDifferentOnlyInLetterCaseIsANewFile) {
  Put("Live.Nddt", "old");
  form->ModeLibrary().RefreshModeList();
  // The existence check compares names in exact case, so "live" asks nothing and writes a second
  // file beside "Live.Nddt".
  Save(QStringLiteral("live"));
  EXPECT_TRUE(shown.shown.empty());
  EXPECT_EQ(Get(File("Live.Nddt")), "old");
  EXPECT_TRUE(fs::exists(File("live.Nddt")));
}

TEST_F(ModeLibraryPanelTest, NamesThatWouldLeaveTheFolderAreRefusedForSaveAndLoad) {
  // The directory that holds the mode folder, where a "../x" save would land.
  const fs::path outside = fs::path(temp.path().toStdString());
  Put("x.Nddt", FileOf(Patterned(3)));
  // Parent steps, either slash, a blank name, a tab and a 300-character name must all be refused.
  for (const QString& name :
       {QStringLiteral("../x"), QStringLiteral("a/b"), QStringLiteral(".."), QStringLiteral("a\\b"),
        QStringLiteral("   "), QStringLiteral("a\tb"), QString(300, QLatin1Char('n'))}) {
    SCOPED_TRACE(name.toStdString());
    Save(name);
    Load(name);
    const std::vector<std::string> messages = Messages();
    // Each name gives exactly one message for the save and one for the load, and both are the same
    // "prompt" box.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], messages[1]);
    EXPECT_TRUE(messages[0].starts_with("prompt: ")) << messages[0];
  }
  // temp still holds only the mode folder, and the folder only x.Nddt, so no name wrote anywhere.
  // The unchanged image shows that no load ran.
  EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(State().modeFolders.ModeFolder), fs::directory_iterator()), 1);
  EXPECT_EQ(session.image.DeviceTable, before);
}

TEST_F(ModeLibraryPanelTest, AnEmptyNameSavesAndLoadsNothing) {
  // An empty name is ignored outright: no message, no dialog, no file.
  Save(QString());
  Load(QString());
  EXPECT_TRUE(shown.shown.empty());
  EXPECT_TRUE(fs::is_empty(State().modeFolders.ModeFolder));
}

TEST_F(ModeLibraryPanelTest, AFolderThatCannotTakeTheFileSaysWhyAndKeepsTheList) {
  Put("Live.Nddt", "");
  form->ModeLibrary().RefreshModeList();
  // The folder is removed after the list was read, so the write has nowhere to go.
  fs::remove_all(State().modeFolders.ModeFolder);
  Save(QStringLiteral("New"));
  const std::vector<std::string> messages = Messages();
  ASSERT_EQ(messages.size(), 1u);
  // The failure is reported under ApplicationTitle, not as a prompt.
  EXPECT_TRUE(messages[0].starts_with(std::string(ApplicationTitle) + ": Mode file: cannot write")) << messages[0];
  EXPECT_EQ(Rows(), (std::vector<QString>{"0=Live"}));
}

TEST_F(ModeLibraryPanelTest, LoadingAsksAndOnlyYesLoadsAndUploads) {
  Put("Live.Nddt", FileOf(Patterned(4)));
  // No must leave the image and the port untouched.
  shown.answers = {DialogAnswer::No};
  Load(QStringLiteral("Live"));
  ASSERT_EQ(shown.shown.size(), 1u);
  EXPECT_EQ(shown.shown[0].caption, "Confirm");
  EXPECT_EQ(shown.shown[0].text, "Load Mode：Live ?");
  EXPECT_EQ(shown.shown[0].buttons, DialogButtons::YesNo);
  EXPECT_EQ(session.image.DeviceTable, before);
  EXPECT_TRUE(port.writes.empty());
  shown.shown.clear();

  // With no answer queued, the confirm shows again and the load goes on.
  Load(QStringLiteral("Live"));
  EXPECT_EQ(Messages(), std::vector<std::string>{"Confirm: Load Mode：Live ?"});
  EXPECT_EQ(session.image.DeviceTable, Patterned(4));
  // The upload of channel 0 leaves at once; the stepper sends the others.
  ASSERT_EQ(port.writes.size(), 1u);
  // Bytes 4 and 5 of the first write hold a 16-bit address, high byte first, and it must be the
  // channel upload address.
  EXPECT_EQ(port.writes[0][4] << 8 | port.writes[0][5], ChannelUploadAddress);
  EXPECT_EQ(session.texts.LinkLabel, "Download...");
  // The diagnostic log lists what the load applied: 513 cells, in file order.
  ASSERT_EQ(session.log.lines.size(), 513u);
  // Each log line is "<address> <value>" in decimal. The first line pairs address 0 with channel
  // 0, column 0.
  EXPECT_EQ(session.log.lines.front(), "0 " + std::to_string(Patterned(4)[0][0]));
  EXPECT_EQ(session.log.lines.back(), std::to_string(0x0835) + " " + std::to_string(Patterned(4)[8][53]));
}

TEST_F(ModeLibraryPanelTest, WithoutALinkALoadFillsTheImageAndSendsNothing) {
  session.send.LinkState = LinkState::NotReady;
  Put("Live.Nddt", FileOf(Patterned(5)));
  // The level bar's position is read before the load and must not move.
  const int shownLevel = C<TrackBar>("MainMusLevelBar")->Position();
  Load(QStringLiteral("Live"));
  EXPECT_EQ(session.image.DeviceTable, Patterned(5));
  EXPECT_TRUE(port.writes.empty());
  EXPECT_EQ(C<TrackBar>("MainMusLevelBar")->Position(), shownLevel);
}

// Each file is refused with its message, in a plain box; none changes the image or sends anything.
TEST_F(ModeLibraryPanelTest, ARefusedFileChangesNothingAndSaysWhy) {
  const std::string good = FileOf(Patterned(6));
  // Splits the good file at each CRLF and decodes every line to its plain text. The dereference
  // relies on every line FileOf writes being decodable.
  const auto plainLines = [&good] {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = good.find("\r\n", start)) != std::string::npos; start = end + 2)
      lines.push_back(*DecodeModeLine(good.substr(start, end - start)));
    return lines;
  };
  // The reverse: it encodes each plain line and ends it with CRLF, so single lines can be altered
  // and the file rebuilt.
  const auto encode = [](const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += EncodeModeLine(line) + "\r\n";
    return bytes;
  };
  std::vector<std::string> model = plainLines();
  // The first line is replaced, and a file with a wrong first line is refused as a format error.
  model[0] = "Q8 234";
  std::vector<std::string> system = plainLines();
  system[2] = std::to_string(0x0904 ^ 2) + " " + std::to_string(Patterned(6)[0][0] ^ 2);  // a password cell
  std::vector<std::string> checksum = plainLines();
  checksum[2] = std::to_string(0 ^ 2) + " " + std::to_string((Patterned(6)[0][0] + 1) ^ 2);
  const std::string title(ApplicationTitle);
  struct Case {
    const char* name;
    std::string bytes;  // empty: no file at all
    std::string message;
  };
  // "x.Nddt1" exists only under that full name. Loading it looks for "x.Nddt1.Nddt", so it is
  // reported missing.
  const Case cases[] = {
      {"Missing", "", title + ": 文件不存在"},
      {"x.Nddt1", "", title + ": 文件不存在"},
      {"Model", encode(model), title + ": 文件格式错误!"},
      {"System", encode(system), title + ": 数据文件损坏!"},
      {"Checksum", encode(checksum), title + ": 数据文件损坏!"},
      {"Junk", "Q8 233\r\n", title + ": Mode file: line 1 is not hexadecimal text"},
  };
  Put("x.Nddt1", good);
  // Cases with no bytes get no file.
  for (const Case& c : cases)
    if (!c.bytes.empty()) Put(std::string(c.name) + ".Nddt", c.bytes);
  form->ModeLibrary().RefreshModeList();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load(QString::fromLatin1(c.name));
    const std::vector<std::string> messages = Messages();
    // Each refused load shows the confirm first and then the error, so the error is the second
    // message.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], c.message);
    EXPECT_EQ(session.image.DeviceTable, before);
    EXPECT_TRUE(port.writes.empty());
    // The log's last line names the file and says it was not loaded.
    EXPECT_TRUE(session.log.lines.back().starts_with("mode file \"" + std::string(c.name) + "\" not loaded: "))
        << session.log.lines.back();
  }
}

// Stands in for the print dialog: keeps what it was given and paints it into a PDF, as the
// dialog's printer would.
struct RecordingSheetPrinter : SheetPrinter {
  // Records the source, then renders it to the path in pdf. It keeps WriteSettingsSheetPdf's
  // result in failure, where an empty string is what the test expects on success.
  bool Print(const SheetSource& source) override {
    sources.push_back(source);
    failure = WriteSettingsSheetPdf(pdf, source);
    return true;
  }
  std::string pdf;
  std::string failure;
  std::vector<SheetSource> sources;
};

TEST_F(ModeLibraryPanelTest, PrintingTheSheetPrintsTheDevicesSetAndLeavesTheWindowAsItWas) {
  auto* print = C<BmpButton>("PrintSheetButton");
  EXPECT_EQ(print->Caption(), QString::fromUtf8("Print settings sheet…"));
  session.image.DeviceTable = Patterned(2);
  SetDeviceIDLabel(session, "0A1B2C3D");
  RecordingSheetPrinter printer;
  form->SetSheetPrinter(&printer);
  // The path must be set before the click, since Print writes to it.
  printer.pdf = (fs::path(temp.path().toStdString()) / "sheet.pdf").string();
  // Copies are taken before the click so the image and the graph bands can be compared after it.
  const ParamImage image = session.image;
  const GraphState graph = State().graph;
  print->Click();
  ASSERT_EQ(printer.sources.size(), 1u);
  const SheetSource& source = printer.sources[0];
  EXPECT_EQ(source.origin, "device");
  // identity is the text put on the device ID label above.
  EXPECT_EQ(source.identity, "0A1B2C3D");
  EXPECT_EQ(source.table, Patterned(2));
  EXPECT_EQ(printer.failure, "");
  // The PDF must exist as well as the recorded source, so the sheet was really painted.
  EXPECT_TRUE(fs::exists(printer.pdf));
  // The curves are worked out in the window's image and graph state; both are as they were.
  EXPECT_EQ(session.image.ViewTable, image.ViewTable);
  EXPECT_EQ(session.image.DeviceTable, image.DeviceTable);
  EXPECT_EQ(session.image.MicGroupB, image.MicGroupB);
  for (int slot = 0; slot < GraphSlotCount; ++slot) {
    SCOPED_TRACE(slot);
    const GraphBand& now = State().graph.GraphBands[static_cast<std::size_t>(slot)];
    const GraphBand& was = graph.GraphBands[static_cast<std::size_t>(slot)];
    EXPECT_EQ(now.code, was.code);
    EXPECT_EQ(now.frequency, was.frequency);
    EXPECT_EQ(now.frequencyControl, was.frequencyControl);
  }
  // Printing sends nothing to the device.
  EXPECT_TRUE(Sends().empty());
}

}  // namespace
