/*
 * Clears the graph's view state and unhooks the printer and filter-file seams.
 */
#include "filter_files.h"
#include "graph_drawing.h"
#include "process_state.h"
#include "sheet_printer.h"

void ResetWindowState() {
  graphView = {};
  sheetPrinter = nullptr;
  filterFiles = nullptr;
}
