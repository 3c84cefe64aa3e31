#pragma once
// The mode-file library of the System page (the list, the name field, saving the device's set as a
// mode file and loading one back and uploading it, the printed settings sheet), and the exchange of
// the channel on show's equaliser bands with filter text.

#include <QChar>

class BmpButton;
class FilterFiles;
class SheetPrinter;
class DeviceSession;
class EditHistory;
class GraphHandlers;
class QMenu;
class QWidget;
class SystemHandlers;
class ValueList;
struct WindowState;
struct WindowViews;

class ModeLibraryPanel {
 public:
  ModeLibraryPanel(WindowState& state, const WindowViews& views, EditHistory& history, const SystemHandlers& system,
                   GraphHandlers& graph, DeviceSession& session)
      : state_(state), views_(views), history_(history), system_(system), graph_(graph), session_(session) {}

  // Where the sheet is printed and where filter text is read and written: the program hands in Qt's
  // dialogs, a test its fakes. Printing, import and export do nothing while theirs is null.
  void SetSheetPrinter(SheetPrinter* printer) { printer_ = printer; }
  void SetFilterFiles(FilterFiles* files) { filterFiles_ = files; }

  void RefreshModeList();
  void SaveModeFileClicked(BmpButton& sender);
  void UploadModeFileClicked(BmpButton& sender);
  void ModeListClicked(ValueList& sender);
  void ModeListRowSelected(ValueList& sender);  // a row chosen by mouse or keyboard
  void ModeListKeyPressed(ValueList& sender, QChar& key);
  void PrintSheetClicked(BmpButton& sender);  // the device's current set
  // The channel on show's equaliser bands from filter text, and out as filter text (filter_exchange.cpp).
  void ImportFilters();
  void ExportFilters();
  // The menu of the two, a popup of the window, opened from the graph's context menu and the bottom
  // bar's filter button.
  void BuildFilterMenu(QWidget& window);
  void FilterMenuClicked(BmpButton& sender);

 private:
  WindowState& state_;
  const WindowViews& views_;
  EditHistory& history_;
  const SystemHandlers& system_;
  GraphHandlers& graph_;
  DeviceSession& session_;
  QMenu* filterMenu_ = nullptr;
  SheetPrinter* printer_ = nullptr;
  FilterFiles* filterFiles_ = nullptr;
};
