/*
 * Gives the panel's own controls interfaces that screen readers can use. A factory, installed once
 * as the program loads, maps the class name Qt asks about to an interface for track bars, picture
 * buttons, status panes, spin buttons and images, and returns null for anything else. Each
 * interface reads its widget's state afresh on every query rather than keeping a copy. Its actions
 * go through the widget's own stepping, positioning or click, so the widget's handlers and signals
 * run as they do for the user.
 */
#include "accessible_controls.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>

#include "bmp_button.h"
#include "image.h"
#include "spin_buttons.h"
#include "status_pane.h"
#include "track_bar.h"

namespace {

// A name given to the control, or what QAccessibleWidget finds (a label's buddy), or else the text
// the control shows.
QString NameOr(const QAccessibleWidget& iface, const QString& shown) {
  // Calls the base class's text explicitly, so that an override such as ButtonAccessible::text,
  // which calls this for its Name, does not recurse back into itself.
  const QString name = iface.QAccessibleWidget::text(QAccessible::Name);
  return name.isEmpty() ? shown : name;
}

// The text a read-out shows: a line edit's or a label's.
QString ShownText(const QWidget* readout) {
  if (const auto* edit = qobject_cast<const QLineEdit*>(readout)) return edit->text();
  if (const auto* label = qobject_cast<const QLabel*>(readout)) return label->text();
  return {};
}

class SliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit SliderAccessible(TrackBar* bar) : QAccessibleWidget(bar, QAccessible::Slider) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Value) return QAccessibleWidget::text(t);
    // Value gives the read-out's text with the unit after a space. A read-out showing "12" with
    // unit "ms" gives "12 ms". With no read-out text it falls back to the bare position.
    const QString shown = ShownText(Bar()->ValueReadout());
    if (shown.isEmpty()) return QString::number(Bar()->Position());
    return Bar()->ValueUnit().isEmpty() ? shown : shown + QLatin1Char(' ') + Bar()->ValueUnit();
  }

  QVariant currentValue() const override { return Bar()->Position(); }
  void setCurrentValue(const QVariant& value) override {
    // Ignored while the slider is disabled, so an assistive tool cannot move a slider the user
    // cannot.
    if (Bar()->isEnabled()) Bar()->SetPosition(value.toInt());
  }
  QVariant maximumValue() const override { return Bar()->Max(); }
  QVariant minimumValue() const override { return Bar()->minimum(); }
  QVariant minimumStepSize() const override { return Bar()->singleStep(); }

  QStringList actionNames() const override {
    return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
  }
  // Steps by one single step through triggerAction, as the arrow keys would, so the slider's own
  // signals fire. On a disabled slider the step is dropped, but the action is still taken as
  // handled and not passed to the base.
  void doAction(const QString& action) override {
    if (action == increaseAction() || action == decreaseAction()) {
      if (Bar()->isEnabled())
        Bar()->triggerAction(action == increaseAction() ? QAbstractSlider::SliderSingleStepAdd
                                                        : QAbstractSlider::SliderSingleStepSub);
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  TrackBar* Bar() const { return static_cast<TrackBar*>(widget()); }
};

// Radio and page-tab buttons report their kind. A command button is a check box when checkable,
// and a plain button otherwise.
QAccessible::Role RoleOf(const BmpButton& button) {
  switch (button.Kind()) {
    case ButtonKind::Radio: return QAccessible::RadioButton;
    case ButtonKind::PageTab: return QAccessible::PageTab;
    case ButtonKind::Command: break;
  }
  return button.isCheckable() ? QAccessible::CheckBox : QAccessible::Button;
}

class ButtonAccessible : public QAccessibleWidget {
 public:
  explicit ButtonAccessible(BmpButton* button) : QAccessibleWidget(button, RoleOf(*button)) {}

  // Worked out again on each query: the kind and checkability can change after the interface is
  // made, while the role given to the constructor is fixed then.
  QAccessible::Role role() const override { return RoleOf(*Button()); }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = Button()->isDown();
    if (Button()->isCheckable()) {
      state.checkable = true;
      state.checked = Button()->isChecked();
      // The checked page tab is also reported as the selected one.
      if (Button()->Kind() == ButtonKind::PageTab) state.selected = Button()->isChecked();
    }
    return state;
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return NameOr(*this, Button()->text());
    return QAccessibleWidget::text(t);
  }

  QStringList actionNames() const override {
    QStringList names{pressAction()};
    // Toggle is offered only for checkable command buttons. It still only clicks: a click never
    // flips checked, and the button's handlers set its state.
    if (Button()->isCheckable() && Button()->Kind() == ButtonKind::Command) names << toggleAction();
    return names + QAccessibleWidget::actionNames();
  }
  // Both press and toggle go through Click, which does nothing while the button is disabled.
  void doAction(const QString& action) override {
    if (action == pressAction() || action == toggleAction())
      Button()->Click();
    else
      QAccessibleWidget::doAction(action);
  }

 private:
  BmpButton* Button() const { return static_cast<BmpButton*>(widget()); }
};

class ReadoutAccessible : public QAccessibleWidget {
 public:
  explicit ReadoutAccessible(StatusPane* pane) : QAccessibleWidget(pane, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    const QString shown = static_cast<StatusPane*>(widget())->Caption();
    // Name falls back to the caption, and Value is always the caption.
    if (t == QAccessible::Name) return NameOr(*this, shown);
    if (t == QAccessible::Value) return shown;
    return QAccessibleWidget::text(t);
  }
};

class SpinAccessible : public QAccessibleWidget {
 public:
  explicit SpinAccessible(SpinButtons* spin) : QAccessibleWidget(spin, QAccessible::SpinBox) {}

  QStringList actionNames() const override {
    return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    auto* spin = static_cast<SpinButtons*>(widget());
    if (action == increaseAction() || action == decreaseAction()) {
      // Passes whether the action was the increase one; like the slider, a disabled spin ignores
      // it but the action is still consumed.
      if (spin->isEnabled()) spin->Step(action == increaseAction());
      return;
    }
    QAccessibleWidget::doAction(action);
  }
};

// Returning null leaves the object to Qt's other factories and defaults.
QAccessibleInterface* ControlInterface(const QString& className, QObject* object) {
  if (className == QLatin1String("TrackBar")) return new SliderAccessible(static_cast<TrackBar*>(object));
  if (className == QLatin1String("BmpButton")) return new ButtonAccessible(static_cast<BmpButton*>(object));
  if (className == QLatin1String("StatusPane")) return new ReadoutAccessible(static_cast<StatusPane*>(object));
  if (className == QLatin1String("SpinButtons")) return new SpinAccessible(static_cast<SpinButtons*>(object));
  // Images get only the generic graphic role, with no actions of their own.
  if (className == QLatin1String("Image"))
    return new QAccessibleWidget(static_cast<Image*>(object), QAccessible::Graphic);
  return nullptr;
}

// Installed as the program loads, before any control exists: Qt keeps the first interface it makes
// for an object, and a control may be asked for one while its base class is still being built.
const bool installed = (QAccessible::installFactory(&ControlInterface), true);

}  // namespace

// Only returns the flag set when the factory was installed at load; it installs nothing itself.
bool InstallControlAccessibility() { return installed; }
