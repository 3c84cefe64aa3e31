// The mode-file library of the System page: the list of the mode files in the mode folder, the name
// field, and the buttons that save the device's whole set as a mode file and load one back and
// upload it. The file format and the folder work are the mode library's; this is what the user sees.

#include "mode_library_panel.h"

#include <QCoreApplication>
#include <algorithm>
#include <string>
#include <system_error>

#include "bmp_button.h"
#include "device_session.h"
#include "diagnostic_log.h"
#include "dialogs.h"
#include "edit.h"
#include "edit_history.h"
#include "link_session.h"
#include "window_captions.h"
#include "window_state.h"
#include "window_views.h"
#include "mode_folders.h"
#include "mode_library.h"
#include "mode_name.h"
#include "link_texts.h"
#include "sheet_printer.h"
#include "ui_text.h"
#include "value_list.h"

namespace {

constexpr char OverwriteCaption[] = QT_TRANSLATE_NOOP("Panel", "*prompt*");
constexpr char OverwriteQuestion[] = QT_TRANSLATE_NOOP("Panel", "File already exists, overwrite it?");
constexpr char LoadCaption[] = QT_TRANSLATE_NOOP("Panel", "Confirm");

// The mode-file messages go in a plain box.
void ShowModeMessage(DeviceSession& session, const std::string& text) {
  ShowMessage(session.dialogs, ApplicationTitle, text);
}

// A name that would not give a file directly inside the mode folder is refused, and the user is told.
bool Usable(DeviceSession& session, const std::string& name) {
  const std::string refusal = ModeNameRefusal(name);
  if (!refusal.empty()) ShowMessage(session.dialogs, PromptCaption, refusal);
  return refusal.empty();
}

// Whether saving under the name replaces a file: one in the list, or one that came since the list
// was read (another program may have put it there).
bool Exists(const ModeFolders& folders, const std::string& name) {
  const auto& names = folders.ModeFileNames;
  if (std::find(names.begin(), names.end(), name) != names.end()) return true;
  std::error_code error;
  return std::filesystem::exists(ModeFilePath(folders.ModeFolder, name), error);
}

// Loads the file and, when it is good, uploads the whole set; the diagnostic log lists the values
// it applied. A refused file changes nothing. True when the file was loaded.
bool LoadModeSet(DeviceSession& session, const ModeFolders& folders, const std::string& name) {
  const ModeFileReport report = LoadModeFile(session.image, folders.ModeFolder, name);
  if (!report.result.ok()) {
    AppendLog(session.log, "mode file \"" + name + "\" not loaded: " + report.result.detail);
    ShowModeMessage(session, report.result.message);
    return false;
  }
  ClearLog(session.log);
  for (const ModeValue& v : report.content.values)
    AppendLog(session.log, std::to_string(v.address) + " " + std::to_string(v.value));
  RunLinkAction(session, LinkAction::Upload);
  return true;
}

}  // namespace

void ModeLibraryPanel::RefreshModeList() {
  ValueList* list = views_.systemPage.ValueListEditor1;
  Edit* field = views_.systemPage.FileEdit;
  if (!list || !field) return;
  std::vector<std::string>& names = state_.modeFolders.ModeFileNames;
  const std::string typed = field->Text().toStdString();
  list->Clear();
  names.clear();
  for (const std::string& file : ListModeFiles(state_.modeFolders.ModeFolder)) {
    names.push_back(StripModeExtension(file));
    list->AppendRow(QString::number(names.size() - 1), QString::fromStdString(names.back()));
  }
  list->setToolTip(QString::fromStdU16String(state_.modeFolders.ModeFolder.u16string()));
  // The row of the name in the field stays chosen (a name just saved); otherwise the first row.
  const auto at = std::find(names.begin(), names.end(), typed);
  if (!names.empty()) list->SetRow(at == names.end() ? 1 : static_cast<int>(at - names.begin()) + 1);
  field->SetText(list->Value(list->Row() - 1));
}

void ModeLibraryPanel::ModeListClicked(ValueList& sender) {
  Edit* field = views_.systemPage.FileEdit;
  if (!field) return;
  // The rows already show the names without their extension.
  field->SetText(sender.Value(sender.Row() - 1));
  if (state_.startup.finished) field->setFocus();
}

// The name field always names the selected row, so Save and Upload act on the name shown selected;
// the keyboard stays in the list to move on.
void ModeLibraryPanel::ModeListRowSelected(ValueList& sender) {
  Edit* field = views_.systemPage.FileEdit;
  if (field && sender.Row() > 0) field->SetText(sender.Value(sender.Row() - 1));
}

void ModeLibraryPanel::ModeListKeyPressed(ValueList&, QChar& key) { key = QChar(); }

void ModeLibraryPanel::SaveModeFileClicked(BmpButton&) {
  Edit* field = views_.systemPage.FileEdit;
  const std::string name = field ? field->Text().toStdString() : std::string();
  if (name.empty() || !Usable(session_, name)) return;
  if (Exists(state_.modeFolders, name) &&
      (!session_.dialogs ||
       session_.dialogs->Show(OverwriteCaption, OverwriteQuestion, DialogButtons::OkCancel) != DialogAnswer::Ok))
    return;
  const ModeFileResult saved = SaveModeFile(session_.image, state_.modeFolders.ModeFolder, name);
  if (!saved.ok()) {
    ShowModeMessage(session_, saved.message);
    return;
  }
  RefreshModeList();
}

void ModeLibraryPanel::UploadModeFileClicked(BmpButton&) {
  Edit* field = views_.systemPage.FileEdit;
  const std::string name = field ? field->Text().toStdString() : std::string();
  if (name.empty() || !Usable(session_, name)) return;
  const std::string question = FillText(UiText("Panel", "Load Mode：%1 ?"), {name});
  if (!session_.dialogs || session_.dialogs->Show(LoadCaption, question, DialogButtons::YesNo) != DialogAnswer::Yes)
    return;
  // The file's set replaces the user's edits: they can no longer be undone.
  if (LoadModeSet(session_, state_.modeFolders, name)) history_.Clear();
}

// The sheet of the set the panel holds: what the device has, as far as the panel knows it.
void ModeLibraryPanel::PrintSheetClicked(BmpButton&) {
  if (!printer_) return;
  printer_->Print({"device", session_.texts.DeviceIDLabel, QCoreApplication::applicationVersion().toStdString(),
                   session_.image.DeviceTable});
}
