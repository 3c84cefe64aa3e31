#include "filter_files.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace {

QString FilterTextFiles() { return QCoreApplication::translate("Panel", "Filter text (*.txt);;All files (*)"); }

}  // namespace

std::string DialogFilterFiles::OpenPath() {
  return QFileDialog::getOpenFileName(owner_, QCoreApplication::translate("Panel", "Import filters"), QString(),
                                      FilterTextFiles())
      .toStdString();
}

std::string DialogFilterFiles::SavePath(const std::string& suggestedName) {
  QFileDialog dialog(owner_, QCoreApplication::translate("Panel", "Export filters"),
                     QString::fromStdString(suggestedName), FilterTextFiles());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // A name typed without a suffix becomes a .txt file, as REW and Equalizer APO look for; the dialog
  // adds it before it asks whether to replace a file, so it asks about the file that is written.
  dialog.setDefaultSuffix(QStringLiteral("txt"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first().toStdString();
}
