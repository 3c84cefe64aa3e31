#pragma once
// The settings sheet on paper: A4 pages an installer hands over. The first page opens with a title
// block (where the settings come from, the date, the device identity when known, the program and
// its version); then one page per channel group, in the window's page order:
//   Music (Sing), Music (Disco), MIC A, MIC B, Effect (Echo, with Reverb), Main, Center, SUB, SUR.
// Each page shows the channel's response curve drawn by the window's own graph drawing (its grid,
// scales and curve, as vector paths), the band table, the filters and the channel's other settings;
// every name and value is worded as `dsp-modefile show` words it. Text is real text in a font that
// covers Chinese, embedded in the PDF.

#include <string>

#include "mode_file.h"

class QPagedPaintDevice;

inline constexpr int SheetPageCount = 9;

struct SheetSource {
  std::string origin;    // the mode file's name, or "device"
  std::string identity;  // the device identity; empty when not known
  std::string version;   // the program's version
  DeviceTableCells table{};
};

// The settings of a mode file's content as the device would hold them after loading it.
DeviceTableCells TableOfContent(const ModeFileContent& content);

// Paints the sheet onto a PDF writer or a printer. Needs a QGuiApplication. The curves are drawn with
// the sheet's own graph state; the parameter image is borrowed for them and put back as it was.
void PaintSettingsSheet(QPagedPaintDevice& device, const SheetSource& source);

// Writes the sheet as an A4 PDF to `file`, through a temporary file renamed into place, so a failure
// leaves no file behind. Makes an off-screen QGuiApplication when there is none (the command line).
// Returns the reason for a failure; empty when written.
std::string WriteSettingsSheetPdf(const std::string& file, const SheetSource& source);
