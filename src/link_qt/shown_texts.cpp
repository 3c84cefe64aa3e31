#include "shown_texts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QVariant>
#include <QWidget>

#include "language.h"

namespace {

// A text of a widget: read it, set it, and the property names under which its original and the
// text last shown for it are kept.
struct TextSlot {
  const char* original;
  const char* shown;
};

// The text to show for what the widget holds now: the original again while the widget still shows
// what was shown for it, otherwise what the code has put there since.
QString Retext(QObject* widget, const TextSlot& slot, const QString& now) {
  const QVariant shown = widget->property(slot.shown);
  QString original = shown.isValid() && shown.toString() == now ? widget->property(slot.original).toString() : now;
  if (!IsCatalogueText(PanelContext, original)) return now;
  const QString translated = Tr(PanelContext, original.toStdString());
  widget->setProperty(slot.original, original);
  widget->setProperty(slot.shown, translated);
  return translated;
}

constexpr TextSlot Caption{"originalText", "shownText"};
constexpr TextSlot Hint{"originalToolTip", "shownToolTip"};
constexpr TextSlot Title{"originalTitle", "shownTitle"};
constexpr TextSlot Name{"originalName", "shownName"};
// A panel's caption is its property "caption".
constexpr char CaptionProperty[] = "caption";

// The i-th of a widget's several texts (list items, column titles).
QString RetextNth(QObject* widget, int i, const QString& now) {
  const QByteArray original = "originalItem" + QByteArray::number(i);
  const QByteArray shown = "shownItem" + QByteArray::number(i);
  return Retext(widget, {original.constData(), shown.constData()}, now);
}

void RetextItems(QComboBox* list) {
  for (int i = 0; i < list->count(); ++i) {
    const QString text = RetextNth(list, i, list->itemText(i));
    if (text != list->itemText(i)) list->setItemText(i, text);
  }
}

void RetextColumns(QTableWidget* table) {
  for (int i = 0; i < table->columnCount(); ++i)
    if (QTableWidgetItem* title = table->horizontalHeaderItem(i)) title->setText(RetextNth(table, i, title->text()));
}

void RetextActions(QMenu* menu) {
  const QList<QAction*> actions = menu->actions();
  for (int i = 0; i < actions.size(); ++i) actions[i]->setText(RetextNth(menu, i, actions[i]->text()));
}

void RetextWidget(QWidget* w) {
  if (auto* label = qobject_cast<QLabel*>(w)) {
    const QString text = Retext(w, Caption, label->text());
    if (text != label->text()) label->setText(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    const QString text = Retext(w, Caption, button->text());
    if (text != button->text()) button->setText(text);
  } else if (auto* list = qobject_cast<QComboBox*>(w)) {
    RetextItems(list);
  } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
    RetextColumns(table);
  } else if (auto* menu = qobject_cast<QMenu*>(w)) {
    RetextActions(menu);
  } else if (const QVariant caption = w->property(CaptionProperty); caption.isValid()) {
    const QString text = Retext(w, Caption, caption.toString());
    if (text != caption.toString()) w->setProperty(CaptionProperty, text);
  }
  if (!w->toolTip().isEmpty()) w->setToolTip(Retext(w, Hint, w->toolTip()));
  if (!w->accessibleName().isEmpty()) w->setAccessibleName(Retext(w, Name, w->accessibleName()));
  if (w->isWindow() && !w->windowTitle().isEmpty()) w->setWindowTitle(Retext(w, Title, w->windowTitle()));
}

}  // namespace

void ShowTextsInLanguage(QWidget* root) {
  RetextWidget(root);
  for (QWidget* w : root->findChildren<QWidget*>()) RetextWidget(w);
}
