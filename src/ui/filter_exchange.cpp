// Room-correction filters in and out of the channel on show: its equaliser bands from filter text
// as REW exports it, and back out as that text. An import is one step of the edit history and goes
// to the device as the user's own band edits do; what it cost is shown in a message box.

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <fstream>
#include <iterator>
#include <optional>

#include "binding_state.h"
#include "bmp_button.h"
#include "control_lookup.h"
#include "control_names.h"
#include "device_session.h"
#include "edit_history.h"
#include "graph_handlers.h"
#include "system_handlers.h"
#include "dialogs.h"
#include "filter_files.h"
#include "filter_import.h"
#include "graph_drawing.h"
#include "image.h"
#include "mode_library_panel.h"
#include "window_state.h"
#include "window_views.h"
#include "mode_eq.h"
#include "mode_library.h"
#include "panel_refresh.h"
#include "senders.h"
#include "ui_text.h"

namespace {

constexpr char ImportCaption[] = QT_TRANSLATE_NOOP("Panel", "Import filters");
constexpr char ExportCaption[] = QT_TRANSLATE_NOOP("Panel", "Export filters");
// No filter text comes near this; a larger file is not read.
constexpr std::streamsize FilterFileLimit = 1 << 20;

// The channel on show as its view row (the MIC page's row is MIC A's, whichever group it shows)
// and the equaliser whose bands it shows.
struct ShownEqualiser {
  int viewChannel = 0;
  EqChannelName name;
};

std::optional<ShownEqualiser> EqualiserOnShow(const PanelState& panel, const DeviceSession& session) {
  const int channel = ChannelOf(panel.binding.CurrentPageAddress);
  if (channel >= EqChannelCount || EqBandCount[static_cast<std::size_t>(channel)] == 0) return std::nullopt;
  const int device = channel == 1 && session.image.MicGroupB == 1 ? 2 : channel;
  const int bank = channel == 0 ? BankIndex(session.image.ActiveBank) : 0;
  for (const EqChannelName& name : EqChannelNames())
    if (name.channel == device && name.bank == bank) return ShownEqualiser{channel, name};
  return std::nullopt;
}

ParamAddress BandAddress(int viewChannel, int band, int role) { return BandFieldAddress(viewChannel, band, role); }

std::vector<BandSteps> ShownBands(DeviceSession& session, int viewChannel) {
  std::vector<BandSteps> bands(static_cast<std::size_t>(EqBandCount[static_cast<std::size_t>(viewChannel)]));
  for (int b = 0; b < static_cast<int>(bands.size()); ++b)
    for (int role = 0; role < BandRoleCount; ++role)
      bands[b][role] = ViewValue(session.image, BandAddress(viewChannel, b, role));
  return bands;
}

std::optional<std::string> ReadFilterFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text;
  text.resize(static_cast<std::size_t>(FilterFileLimit) + 1);
  in.read(text.data(), FilterFileLimit + 1);
  if (in.bad() || in.gcount() > FilterFileLimit) return std::nullopt;
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

}  // namespace

void ModeLibraryPanel::ImportFilters() {
  if (!filterFiles_ || system_.PanelLocked()) return;
  const std::optional<ShownEqualiser> shown = EqualiserOnShow(state_.panel, session_);
  if (!shown) return;
  if (PageOnShow(state_.panel.table) == 0 && session_.image.ViewTable[0][0] == 0) {
    ShowMessage(session_.dialogs, ImportCaption,
                QT_TRANSLATE_NOOP("Panel", "In Manual the Music equaliser follows the device's own controls."));
    return;
  }
  const std::string path = filterFiles_->OpenPath();
  if (path.empty()) return;
  const std::optional<std::string> text = ReadFilterFile(path);
  if (!text) {
    ShowMessage(session_.dialogs, ImportCaption, FillText(UiText("Panel", "%1 cannot be read."), {path}));
    return;
  }
  const FilterImportResult result =
      ImportFilterText(*text, ShownBands(session_, shown->viewChannel), FlatBands(shown->name));
  if (!result.ok()) {
    ShowMessage(session_.dialogs, ImportCaption,
                FillText(UiText("Panel", "%1\n%2\nNothing was changed."), {path, RefusalText(*result.refusal)}));
    return;
  }
  // The whole import is one step of the history, whatever gesture started it.
  history_.Begin();
  for (int b = 0; b < static_cast<int>(result.import.bands.size()); ++b) {
    const BandSteps& band = result.import.bands[b];
    for (int role = BandFrequencyRole; role < BandRoleCount; ++role)
      StoreChange(session_, BandAddress(shown->viewChannel, b, role), band[role]);
    WriteEqField(session_, BandAddress(shown->viewChannel, b, BandTypeRole),
                 band[BandTypeRole]);  // sends the whole band
  }
  RefreshPanel(state_.panel, shown->viewChannel);
  graph_.DrawSelectedBand();
  history_.End();
  ShowMessage(session_.dialogs, ImportCaption, Joined(ImportReportLines(result.import)));
}

void ModeLibraryPanel::ExportFilters() {
  if (!filterFiles_) return;
  const std::optional<ShownEqualiser> shown = EqualiserOnShow(state_.panel, session_);
  if (!shown) return;
  const std::string path = filterFiles_->SavePath(std::string(shown->name.name) + "-filters.txt");
  if (path.empty()) return;
  const ModeFileResult written =
      WriteModeFile(path, FormatFilterText(FiltersOfBands(ShownBands(session_, shown->viewChannel))));
  if (!written.ok())
    ShowMessage(session_.dialogs, ExportCaption, FillText(UiText("Panel", "%1 cannot be written."), {path}));
}

// The two actions live in one menu, which the graph's context menu and the bottom bar's filter
// button both open.
void ModeLibraryPanel::BuildFilterMenu(QWidget& window) {
  auto* menu = new QMenu(&window);
  filterMenu_ = menu;
  menu->setObjectName(QString::fromUtf8(ControlName::FilterMenu));
  QAction* import = menu->addAction(QString::fromUtf8(QT_TRANSLATE_NOOP("Panel", "Import filters…")), menu,
                                    [this] { ImportFilters(); });
  import->setObjectName(QString::fromUtf8(ControlName::ImportFiltersAction));
  QAction* exportAction = menu->addAction(QString::fromUtf8(QT_TRANSLATE_NOOP("Panel", "Export filters…")), menu,
                                          [this] { ExportFilters(); });
  exportAction->setObjectName(QString::fromUtf8(ControlName::ExportFiltersAction));
  const auto enable = [this, import, exportAction] {
    const bool shown = EqualiserOnShow(state_.panel, session_).has_value();
    import->setEnabled(shown);
    exportAction->setEnabled(shown);
  };
  QObject::connect(menu, &QMenu::aboutToShow, menu, enable);
  if (Image* plot = views_.graph.Image1) {
    plot->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(plot, &QWidget::customContextMenuRequested, menu,
                     [menu, plot](const QPoint& at) { menu->popup(plot->mapToGlobal(at)); });
  }
}

void ModeLibraryPanel::FilterMenuClicked(BmpButton& sender) {
  if (filterMenu_) filterMenu_->popup(sender.mapToGlobal(QPoint(0, sender.height())));
}
