/*
 * Builds the System page on a tab sheet as a three-column grid of panels, and the unlock panel
 * that lies hidden on the main window itself. Each panel is laid out by a FieldGrid, whose running
 * row counter stacks captions, fields and spanning parts in the order they are added. Every
 * control built is recorded in the SystemPageView or LockPanelView handed back, and each control's
 * handler comes from the ControlHandlers passed in. Radio rows and volume rows are appended to the
 * view's rows together with the PageRow they were built from, so that later lookups can find them
 * by that row.
 */
#include "system_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "bmp_button.h"
#include "button_looks.h"
#include "combo_box.h"
#include "control_accessible_names.h"
#include "control_factory.h"
#include "control_handlers.h"
#include "control_names.h"
#include "edit.h"
#include "label.h"
#include "page_control.h"
#include "page_rows.h"
#include "panel.h"
#include "panel_tables.h"
#include "status_pane.h"
#include "theme.h"
#include "track_bar.h"
#include "value_list.h"

namespace {

// The size shared by the password fields; the preset list and the mode name are 60 px wider than
// this.
constexpr int FieldWidth = 120;
constexpr int FieldHeight = 22;

// A panel with a grid of caption and field columns; headings and wide parts span both.
struct FieldGrid {
  // The grid becomes the host's layout. The top margin adds the panel's caption height so the
  // first row starts below the caption the panel draws. Stretching column 2 lets it take the extra
  // width, so captions and fields keep their size at the left.
  explicit FieldGrid(Panel* host) : panel(host), grid(new QGridLayout(host)) {
    grid->setContentsMargins(12, 8 + host->CaptionHeight(), 12, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(2, 1);
  }
  // Places a caption in the current row without moving on; the caller must fill the rest of that
  // row and advance it, as Field does and as KeyLockPanel and VolumePanel do by hand with row++.
  Label* Caption(const char* text, int column = 0) {
    auto* label = new Label(QString::fromUtf8(text), panel);
    label->setFixedHeight(FieldHeight);
    grid->addWidget(label, row, column);
    return label;
  }
  // A bold caption across all three columns that takes a row of its own.
  void Heading(const char* text) {
    auto* label = new Label(QString::fromUtf8(text), panel);
    label->setFont(theme::UiFont(12, true));
    label->setFixedHeight(FieldHeight);
    Span(label);
  }
  // Fills the current row across columns 0 to 2 and moves on by one row.
  void Span(QWidget* widget) { grid->addWidget(widget, row++, 0, 1, 3); }
  // Puts the caption in column 0, the field in column 1 and an optional extra, such as a button,
  // left-aligned in column 2, then moves on one row. The field's accessible name is derived from
  // the same caption text.
  void Field(const char* caption, QWidget* field, QWidget* extra = nullptr) {
    Caption(caption);
    field->setAccessibleName(AccessibleCaption(caption));
    grid->addWidget(field, row, 1);
    if (extra) grid->addWidget(extra, row, 2, Qt::AlignLeft);
    ++row;
  }
  // Stretches the row after the last one, so the rows stay packed at the top when the panel is
  // taller than they need.
  void End() { grid->setRowStretch(row, 1); }

  Panel* panel;
  QGridLayout* grid;
  // The next free grid row: Heading, Span and Field each advance it by one, while Caption leaves
  // it unchanged.
  int row = 0;
};

// length caps how many characters can be typed; masked switches to password echo; enabled=false
// builds the field greyed out, as happens for the new-password fields of a change.
Edit* PasswordField(QWidget* parent, const char* name, int length, bool masked, bool enabled = true) {
  auto* edit = NewControl<Edit>(parent, name);
  edit->setMaxLength(length);
  if (masked) edit->setEchoMode(QLineEdit::Password);
  edit->setEnabled(enabled);
  edit->setFixedSize(FieldWidth, FieldHeight);
  return edit;
}

// A command button with its caption, its command look at the given width, and its click handler.
BmpButton* Command(QWidget* parent, const char* name, const char* caption, int width,
                   const Event<BmpButton&>& handler) {
  auto* button = NewControl<BmpButton>(parent, name, QString::fromUtf8(caption));
  LookCommand(*button, width);
  button->OnClick = handler;
  return button;
}

// handler and built are references: built names a pointer in the caller's view, and CommandStrip
// writes the new button through it, so the entry must only live for that call.
struct CommandEntry {
  const char* name;
  const char* caption;
  int width;
  const Event<BmpButton&>& handler;
  BmpButton*& built;
};

// Command buttons side by side, from the left.
QWidget* CommandStrip(QWidget* parent, std::initializer_list<CommandEntry> commands) {
  // The buttons sit in a child widget in a row, 10 px apart, with 2 px above and below.
  auto* strip = new QWidget(parent);
  auto* layout = new QHBoxLayout(strip);
  layout->setContentsMargins(0, 2, 0, 2);
  layout->setSpacing(10);
  // Writing through c.built fills the view field named in the entry; after the preset strip, for
  // example, view.RzBmpButton121 points at "Call Equipment Mode".
  for (const CommandEntry& c : commands) {
    c.built = Command(strip, c.name, c.caption, c.width, c.handler);
    layout->addWidget(c.built);
  }
  // The trailing stretch keeps the buttons packed to the left however wide the strip is.
  layout->addStretch(1);
  return strip;
}

// Adds a heading and three rows to the form. change.fields gives the object names in the order
// old, new, new again. The old field is masked only if change.oldMasked is set, while both new
// fields are always masked and start disabled.
PasswordChangeView PasswordChange(FieldGrid& form, const PasswordChangeFields& change,
                                  const Event<Edit&, QChar&>& keyPress) {
  form.Heading(change.heading);
  PasswordChangeView view;
  form.Field(QT_TRANSLATE_NOOP("Panel", "Old Password："),
             view.old = PasswordField(form.panel, change.fields[0], change.length, change.oldMasked));
  form.Field(QT_TRANSLATE_NOOP("Panel", "New Password："),
             view.fresh = PasswordField(form.panel, change.fields[1], change.length, true, false));
  form.Field(QT_TRANSLATE_NOOP("Panel", "New Password Again："),
             view.again = PasswordField(form.panel, change.fields[2], change.length, true, false));
  // All three fields share one key handler; it receives the sending Edit, which is how it can tell
  // the old field from the new ones.
  for (Edit* field : {view.old, view.fresh, view.again}) field->OnKeyPress = keyPress;
  return view;
}

// A radio row of the page, its buttons into the page's view.
QWidget* RadioStrip(const PageRow& row, const ControlHandlers& handlers, SystemPageView& view, QWidget* parent) {
  // The reference to the new RowView is used only before anything else is appended, because adding
  // to the vector can move its earlier elements.
  RowView& built = view.rows.emplace_back();
  built.row = &row;
  return BuildButtonStrip(row, handlers, built, parent);
}

// The system password row (field and OK button), the user-level choice, and the system password
// change.
Panel* SystemPasswordPanel(QWidget* parent, const ControlHandlers& handlers, SystemPageView& view) {
  FieldGrid form(NewControl<Panel>(parent, "CurvyPanel22"));
  form.Field(QT_TRANSLATE_NOOP("Panel", "System Password："),
             view.SysPassEdit = PasswordField(form.panel, ControlName::SysPassEdit, SystemPasswordChange.length, true),
             view.RzBmpButton118 = Command(form.panel, ControlName::RzBmpButton118, QT_TRANSLATE_NOOP("Panel", "OK"),
                                           60, handlers.systemPasswordOk));
  view.SysPassEdit->OnKeyPress = handlers.digitsOnly;
  // Row 0 of SystemRadioRows is the user level: its caption becomes the heading and its buttons
  // form the choice below.
  const PageRow& level = SystemRadioRows()[0];
  form.Heading(level.caption.c_str());
  auto* choice = NewControl<Panel>(form.panel, ControlName::SysUserMangerGrop);
  choice->SetColor(QColor());
  choice->SetBorderColor(QColor());
  auto* choiceLayout = new QHBoxLayout(choice);
  choiceLayout->setContentsMargins(0, 0, 0, 0);
  choiceLayout->addWidget(RadioStrip(level, handlers, view, choice));
  // The whole user-level choice starts disabled. Its panel reaches the bound controls as
  // SysUserMangerGrop through BoundControlsOf.
  choice->setEnabled(false);
  form.Span(choice);
  view.SysUserMangerGrop = choice;
  view.systemPassword = PasswordChange(form, SystemPasswordChange, handlers.systemPasswordChange);
  form.End();
  return form.panel;
}

// Row 1 of SystemRadioRows is the key lock. Its caption goes in column 0 and its buttons span
// columns 1 and 2; the row is advanced by hand because Caption does not advance it.
Panel* KeyLockPanel(QWidget* parent, const ControlHandlers& handlers, SystemPageView& view) {
  FieldGrid form(NewControl<Panel>(parent, "CurvyPanel19"));
  const PageRow& lock = SystemRadioRows()[1];
  form.Caption(lock.caption.c_str())->setFont(theme::UiFont(12, true));
  form.grid->addWidget(RadioStrip(lock, handlers, view, form.panel), form.row++, 1, 1, 2);
  view.keyLockPassword = PasswordChange(form, KeyLockPasswordChange, handlers.keyLockPasswordChange);
  form.End();
  return form.panel;
}

// The preset list, filled from PresetRow's items with the first one selected, a mode name of at
// most 20 characters, the current-mode label, and the call and save buttons.
Panel* PresetPanel(QWidget* parent, const ControlHandlers& handlers, SystemPageView& view) {
  FieldGrid form(NewControl<Panel>(parent, "CurvyPanel20",
                                   QString::fromUtf8(QT_TRANSLATE_NOOP("Panel", "Equipment Mode Management"))));
  const PageRow& row = PresetRow();
  auto* presets = NewControl<ComboBox>(form.panel, row.list);
  presets->OnChange = handlers.presetList;
  view.SysModeBox = presets;
  QStringList items;
  for (const std::string& item : row.items) items << FromUtf8(item);
  presets->SetItems(items);
  presets->SetItemIndex(0);
  presets->setFixedSize(FieldWidth + 60, FieldHeight);
  form.Field(row.caption.c_str(), presets);
  auto* name = NewControl<Edit>(form.panel, ControlName::PresetModeEdit);
  name->setMaxLength(20);
  name->setFixedSize(FieldWidth + 60, FieldHeight);
  form.Field(QT_TRANSLATE_NOOP("Panel", "Mode Name："), name);
  view.PresetModeEdit = name;
  auto* current =
      NewControl<Label>(form.panel, ControlName::CurrentModeLabel, QString::fromUtf8("（Current Mode：1 ）"));
  form.Span(current);
  view.CurrentModeLabel = current;
  QWidget* buttons =
      CommandStrip(form.panel, {{ControlName::RzBmpButton121, QT_TRANSLATE_NOOP("Panel", "Call Equipment Mode"), 150,
                                 handlers.presetCommand, view.RzBmpButton121},
                                {ControlName::RzBmpButton138, QT_TRANSLATE_NOOP("Panel", "Save Equipment Mode"), 150,
                                 handlers.presetCommand, view.RzBmpButton138}});
  // Save starts disabled, and BoundControlsOf passes it on as RzBmpButton138.
  view.RzBmpButton138->setEnabled(false);
  form.Span(buttons);
  form.End();
  return form.panel;
}

// Each volume row takes one grid row: the caption in column 0, the slider across columns 1 and 2,
// and a 40×20 read-out in column 3. Both the slider and its read-out are recorded in a RowView.
Panel* VolumePanel(QWidget* parent, const ControlHandlers& handlers, SystemPageView& view) {
  FieldGrid form(
      NewControl<Panel>(parent, "RzGroupBox4", QString::fromUtf8(QT_TRANSLATE_NOOP("Panel", "Volume Management"))));
  for (const PageRow& row : VolumeManagementRows()) {
    RowView& built = view.rows.emplace_back();
    built.row = &row;
    form.Caption(row.caption.c_str());
    built.slider = NewRowSlider(row, handlers, form.panel);
    form.grid->addWidget(built.slider, form.row, 1, 1, 2);
    auto* pane = NewRowPane(row, form.panel);
    built.pane = pane;
    pane->setFixedSize(40, 20);
    // The row advances only here, once the caption, slider and read-out all share it.
    form.grid->addWidget(pane, form.row++, 3);
  }
  // Column 1 is given stretch too, so the sliders widen along with the panel.
  form.grid->setColumnStretch(1, 1);
  form.End();
  return form.panel;
}

// End is not called here: the list's own row takes the stretch, so the list grows to fill the
// panel's height.
Panel* ModeFilePanel(QWidget* parent, const ControlHandlers& handlers, SystemPageView& view) {
  FieldGrid form(NewControl<Panel>(parent, "CurvyPanel23",
                                   QString::fromUtf8(QT_TRANSLATE_NOOP("Panel", "Computer Data Backup Mnagement"))));
  auto* name = NewControl<Edit>(form.panel, ControlName::FileEdit);
  name->setFixedHeight(FieldHeight);
  // The accessible name is the panel's caption.
  name->setAccessibleName(form.panel->Caption());  // the field has no caption of its own
  form.Span(name);
  view.FileEdit = name;
  form.Span(
      CommandStrip(form.panel, {{ControlName::RzBmpButton120, QT_TRANSLATE_NOOP("Panel", "Save date in PC"), 150,
                                 handlers.saveModeFile, view.RzBmpButton120},
                                {ControlName::RzBmpButton119, QT_TRANSLATE_NOOP("Panel", "Upload date to Equipment"),
                                 170, handlers.uploadModeFile, view.RzBmpButton119}}));
  form.Span(
      CommandStrip(form.panel, {{ControlName::PrintSheetButton, QT_TRANSLATE_NOOP("Panel", "Print settings sheet…"),
                                 150, handlers.printSheet, view.PrintSheetButton}}));
  // The two strings are the list's column titles; their leading spaces are kept as written.
  auto* list = new ValueList(QString::fromUtf8(QT_TRANSLATE_NOOP("Panel", "      Number")),
                             QString::fromUtf8(QT_TRANSLATE_NOOP("Panel", "                   （Computer）Date Name")),
                             form.panel);
  list->setObjectName(QString::fromLatin1(ControlName::ValueListEditor1));
  list->OnClick = handlers.modeListClick;
  list->OnSelectCell = handlers.modeListSelect;
  list->OnKeyPress = handlers.modeListKeyPress;
  view.ValueListEditor1 = list;
  form.grid->addWidget(list, form.row, 0, 1, 3);
  form.grid->setRowStretch(form.row, 1);
  return form.panel;
}

// A bold caption followed by the device ID label, which shows dashes as built; the ID label is
// kept in the view so it can be set later.
QWidget* DeviceIdentity(QWidget* parent, SystemPageView& view) {
  auto* strip = new QWidget(parent);
  auto* layout = new QHBoxLayout(strip);
  layout->setContentsMargins(12, 0, 0, 0);
  auto* caption = new Label(QString::fromUtf8(QT_TRANSLATE_NOOP("Panel", "Equipment  Management Code：")), strip);
  caption->setFont(theme::UiFont(12, true));
  layout->addWidget(caption);
  auto* id = NewControl<Label>(strip, ControlName::DeviceIDLabel, QStringLiteral("--------"));
  id->setFont(theme::UiFont(13, true));
  id->SetFontColor(theme::ReadoutText);
  layout->addWidget(id);
  view.DeviceIDLabel = id;
  layout->addStretch(1);
  return strip;
}

}  // namespace

// Column 0 holds the password and key-lock panels, column 1 the presets and volumes, and column 2
// the mode-file panel, which spans both rows. Row 2 is the identity strip across all three
// columns.
SystemPageView BuildSystemPage(TabSheet& sheet, const ControlHandlers& handlers) {
  SystemPageView view;
  auto* grid = new QGridLayout(&sheet);
  grid->setContentsMargins(8, 6, 8, 6);
  grid->setSpacing(8);
  grid->addWidget(SystemPasswordPanel(&sheet, handlers, view), 0, 0);
  grid->addWidget(KeyLockPanel(&sheet, handlers, view), 1, 0);
  grid->addWidget(PresetPanel(&sheet, handlers, view), 0, 1);
  grid->addWidget(VolumePanel(&sheet, handlers, view), 1, 1);
  grid->addWidget(ModeFilePanel(&sheet, handlers, view), 0, 2, 2, 1);
  // The bottom strip: the device identity on the left; the lock panel of the main window appears in
  // the middle of it when the key lock engages.
  grid->addWidget(DeviceIdentity(&sheet, view), 2, 0, 1, 3);
  // Keeps the bottom strip at least LockStripHeight tall, so the lock panel can appear in it.
  grid->setRowMinimumHeight(2, LockStripHeight);
  // Extra width is split 10:10:11, so 310 spare pixels give 100, 100 and 110. Extra height is
  // split 5:4 between the top two rows, so 90 spare pixels give 50 and 40.
  grid->setColumnStretch(0, 10);
  grid->setColumnStretch(1, 10);
  grid->setColumnStretch(2, 11);
  grid->setRowStretch(0, 5);
  grid->setRowStretch(1, 4);
  return view;
}

// Built on the main window rather than the sheet, with an orange border. The unlock field takes
// digits only, and OK calls the unlock handler. adjustSize gives the panel its size before it is
// hidden, so it can be placed later without first being shown.
LockPanelView BuildLockPanel(QWidget* form, const ControlHandlers& handlers) {
  auto* panel = NewControl<Panel>(form, ControlName::FirstCheckGrop);
  panel->SetBorderColor(QColor(255, 184, 64));
  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(16, 10, 16, 10);
  layout->setSpacing(10);
  const char* caption = QT_TRANSLATE_NOOP("Panel", "Input UnLock Password：");
  auto* label = new Label(QString::fromUtf8(caption), panel);
  label->setFont(theme::UiFont(13, true));
  layout->addWidget(label);
  Edit* password = PasswordField(panel, ControlName::PanelPassWordEdit, UnlockFieldLength, true);
  password->setAccessibleName(AccessibleCaption(caption));
  password->OnKeyPress = handlers.digitsOnly;
  layout->addWidget(password);
  BmpButton* ok = Command(panel, ControlName::RzBmpButton4, QT_TRANSLATE_NOOP("Panel", "OK"), 60, handlers.unlockOk);
  layout->addWidget(ok);
  panel->adjustSize();
  panel->hide();
  return {panel, password, ok};
}
