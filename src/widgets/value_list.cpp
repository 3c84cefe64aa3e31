/*
 * A read-only two-column table of key and value text with whole-row single selection; rows are
 * added with AppendRow and read back with Key and Value. Row changes, left clicks and printable
 * key presses are passed to the control's events.
 */
#include "value_list.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include "theme.h"

ValueList::ValueList(const QString& keyTitle, const QString& valueTitle, QWidget* parent) : QTableWidget(0, 2, parent) {
  setHorizontalHeaderLabels({keyTitle, valueTitle});
  setFont(theme::UiFont(12));
  horizontalHeader()->setFont(theme::UiFont(12, true));
  horizontalHeader()->setStretchLastSection(true);
  horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(20);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setAlternatingRowColors(true);
  // Only a change of row runs OnSelectCell; moving between the two cells of one row does not.
  connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow) {
    if (row != previousRow && OnSelectCell) OnSelectCell(*this);
  });
}

void ValueList::Clear() { setRowCount(0); }

void ValueList::AppendRow(const QString& key, const QString& value) {
  const int row = rowCount();
  insertRow(row);
  setItem(row, 0, new QTableWidgetItem(key));
  setItem(row, 1, new QTableWidgetItem(value));
}

QString ValueList::Key(int row) const {
  const QTableWidgetItem* cell = item(row, 0);
  // A row with no cell, or one out of range, reads as an empty string.
  return cell ? cell->text() : QString();
}

QString ValueList::Value(int row) const {
  const QTableWidgetItem* cell = item(row, 1);
  return cell ? cell->text() : QString();
}

void ValueList::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  if (!text.isEmpty() && text.front().isPrint() && OnKeyPress) {
    QChar key = text.front();
    OnKeyPress(*this, key);
    // The key is checked after the handler: if it has become null, the press is taken here;
    // otherwise the table handles it as usual.
    if (key.isNull()) return event->accept();
  }
  QTableWidget::keyPressEvent(event);
}

void ValueList::mouseReleaseEvent(QMouseEvent* event) {
  // The base runs first, so the selection already reflects the click when OnClick runs.
  QTableWidget::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && OnClick) OnClick(*this);
}
