/*
 * Prints a settings sheet through Qt's print dialog onto an A4 portrait page with no margins.
 */
#include "sheet_printer.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

bool DialogSheetPrinter::Print(const SheetSource& source) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
  printer.setDocName(QCoreApplication::translate("Panel", "Settings sheet"));
  QPrintDialog dialog(&printer, owner_);
  dialog.setWindowTitle(QCoreApplication::translate("Panel", "Print settings sheet"));
  // A cancelled dialog returns false and paints nothing.
  if (dialog.exec() != QDialog::Accepted) return false;
  PaintSettingsSheet(printer, source);
  return true;
}
