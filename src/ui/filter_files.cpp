#include "filter_files.h"

#include <QCoreApplication>
#include <QFileDialog>

FilterFiles* filterFiles = nullptr;

namespace {

QString FilterTextFiles() { return QCoreApplication::translate("Panel", "Filter text (*.txt);;All files (*)"); }

}  // namespace

std::string DialogFilterFiles::OpenPath() {
  return QFileDialog::getOpenFileName(owner_, QCoreApplication::translate("Panel", "Import filters"), QString(),
                                      FilterTextFiles())
      .toStdString();
}

std::string DialogFilterFiles::SavePath(const std::string& suggestedName) {
  return QFileDialog::getSaveFileName(owner_, QCoreApplication::translate("Panel", "Export filters"),
                                      QString::fromStdString(suggestedName), FilterTextFiles())
      .toStdString();
}
