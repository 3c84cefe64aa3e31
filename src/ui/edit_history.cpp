/*
 * Keeps an undo history of value edits. Begin takes a snapshot of the session's ViewTable. End
 * compares the table with that snapshot and pushes the changed cells as a single step. Undoing or
 * redoing a step calls Apply, which writes each cell's before or after value back through the
 * session and then refreshes the panel of each affected channel once. Begin closes any gesture
 * still open, so gestures never overlap.
 */
#include "edit_history.h"

#include <QCoreApplication>
#include <QUndoStack>
#include <set>

#include "device_session.h"
#include "panel_refresh.h"
#include "senders.h"

namespace {

class CellsStep : public QUndoCommand {
 public:
  CellsStep(std::vector<CellChange> cells, EditHistory& history) : cells_(std::move(cells)), history_(history) {
    // The step's text gives the number of cells it changes.
    setText(QCoreApplication::translate("Panel", "%1 value(s)").arg(cells_.size()));
  }
  void undo() override { history_.Apply(cells_, false); }
  // Pushing a step redoes it at once; the gesture has done that already.
  void redo() override {
    // The first redo call comes from the push and is skipped. Later calls are real redos and write
    // the after values.
    if (done_) history_.Apply(cells_, true);
    done_ = true;
  }

 private:
  std::vector<CellChange> cells_;
  EditHistory& history_;
  bool done_ = false;
};

}  // namespace

EditHistory::EditHistory(QObject* owner, PanelState& panel, DeviceSession& session)
    : panel_(panel), session_(session), stack_(new QUndoStack(owner)) {}

void EditHistory::Begin() {
  // Any open gesture is recorded before the new snapshot replaces its starting point.
  End();
  before_ = session_.image.ViewTable;
  open_ = true;
}

void EditHistory::End() {
  if (!open_) return;
  open_ = false;
  std::vector<CellChange> cells = ChangedCells(before_, session_.image.ViewTable);
  // A gesture that changed nothing leaves no step in the history.
  if (!cells.empty()) stack_->push(new CellsStep(std::move(cells), *this));
}

void EditHistory::Clear() {
  stack_->clear();
  // The snapshot is taken again, so a later End compares against the table as it is now.
  before_ = session_.image.ViewTable;
}

void EditHistory::Apply(const std::vector<CellChange>& cells, bool after) {
  std::set<int> channels;
  for (const CellChange& cell : cells) {
    const std::int32_t value = after ? cell.after : cell.before;
    // Band fields are written with WriteEqField and all other addresses with WriteParam.
    if (IsBandField(cell.address))
      WriteEqField(session_, cell.address, value);
    else
      WriteParam(session_, cell.address, value);
    // Using a set means each channel is refreshed once, however many of its cells changed.
    channels.insert(ChannelOf(cell.address));
  }
  for (int channel : channels) RefreshPanel(panel_, channel);
  // The history's own changes are not a gesture's.
  before_ = session_.image.ViewTable;
}
