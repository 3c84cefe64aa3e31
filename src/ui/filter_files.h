#pragma once
// Where the window's "Import filters…" and "Export filters…" read and write: in the program, Qt's
// file dialog; in tests, a fake that answers with a path, so no test blocks on the dialog.

#include <string>

class QWidget;

class FilterFiles {
 public:
  virtual ~FilterFiles() = default;
  // The filter text file the user picks to read; empty when the user cancels.
  virtual std::string OpenPath() = 0;
  // The file the user picks to write, starting from the suggested name; empty when cancelled.
  virtual std::string SavePath(const std::string& suggestedName) = 0;
};

class DialogFilterFiles : public FilterFiles {
 public:
  explicit DialogFilterFiles(QWidget* owner = nullptr) : owner_(owner) {}
  std::string OpenPath() override;
  std::string SavePath(const std::string& suggestedName) override;

 private:
  QWidget* owner_;
};
