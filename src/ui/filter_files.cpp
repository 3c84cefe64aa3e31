#include "filter_files.h"

#include <QFileDialog>

FilterFiles* filterFiles = nullptr;

namespace {

const QString FilterTextFiles = QStringLiteral("Filter text (*.txt);;All files (*)");

}  // namespace

std::string DialogFilterFiles::OpenPath() {
  return QFileDialog::getOpenFileName(owner_, QStringLiteral("Import filters"), QString(), FilterTextFiles)
      .toStdString();
}

std::string DialogFilterFiles::SavePath(const std::string& suggestedName) {
  return QFileDialog::getSaveFileName(owner_, QStringLiteral("Export filters"), QString::fromStdString(suggestedName),
                                      FilterTextFiles)
      .toStdString();
}
