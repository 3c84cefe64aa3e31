#pragma once
// Where the window's "Print settings sheet…" sends the sheet: in the program, Qt's print dialog (a
// printer, or a PDF file through the dialog's print-to-file); in tests, a fake that records what it
// was given, so no test blocks on the dialog.

#include "printed_sheet.h"

class QWidget;

class SheetPrinter {
 public:
  virtual ~SheetPrinter() = default;
  // Lets the user choose where the sheet goes and prints it there; false when the user cancels.
  virtual bool Print(const SheetSource& source) = 0;
};

class DialogSheetPrinter : public SheetPrinter {
 public:
  explicit DialogSheetPrinter(QWidget* owner = nullptr) : owner_(owner) {}
  bool Print(const SheetSource& source) override;

 private:
  QWidget* owner_;
};
