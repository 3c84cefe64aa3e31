// The window's layout on every page, at its design size and on a large screen: no control overlaps another,
// none sticks out of its container, no caption is cut off, every edit and read-out has room for the
// widest value it can show, and the channel pages keep clear of the band editor and the
// graph panel.

#include <QAbstractScrollArea>
#include <QScrollArea>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

#include "bmp_button.h"
#include "combo_box.h"
#include "control_lookup.h"
#include "device_session.h"
#include "edit.h"
#include "label.h"
#include "language.h"
#include "main_window.h"
#include "page_control.h"
#include "scroll_box.h"
#include "spin_buttons.h"
#include "status_pane.h"
#include "sync_state.h"
#include "link_status_dialog.h"
#include "track_bar.h"
#include "value_scales.h"

namespace {

// The parts of the window that lie over others by design: the regions of the window (the page bar
// over the title picture's lowest pixels, the graph panel and the band editor over the pages), and
// the handles and read-out over the plot.
bool OverlaysByDesign(const QWidget* parent) {
  static const QStringList names{"WindowSurface", "AdvPanel2", "RzGroupBox2"};
  return names.contains(parent->objectName());
}

// The controls inside a widget as the layout sees them: a scroll box, and the scroll area that holds
// the window's content, hold their scrolled content; lists, edits and tables are single controls.
QList<QWidget*> Kids(QWidget* widget) {
  if (auto* box = qobject_cast<QScrollArea*>(widget)) return {box->widget()};
  if (qobject_cast<QAbstractScrollArea*>(widget) || qobject_cast<QComboBox*>(widget) ||
      qobject_cast<QLineEdit*>(widget))
    return {};
  QList<QWidget*> kids;
  for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child->isVisible() && !child->isWindow()) kids << child;
  return kids;
}

QString Describe(const QWidget* w) {
  return (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName()) +
         QStringLiteral(" in ") + (w->parentWidget() ? w->parentWidget()->objectName() : QString());
}

// The widest of the texts a control can show: every step from 0 to last in the kind's text form
// (kind 0, the volume panes, shows the step itself), with a suffix.
QString Widest(const QFontMetrics& metrics, int kind, int last, const QString& suffix = {}) {
  QString widest;
  for (int x = 0; x <= last; ++x) {
    const QString text =
        QString::fromStdString(ValueKindText(KindOfHint(kind), x).value_or(std::to_string(x))) + suffix;
    if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(widest)) widest = text;
  }
  return widest;
}

// What an edit or a read-out pane can show at its widest: a band edit every step of its scale, the
// common band editor's edits theirs (the gain with "dB"), a pane every position of its slider.
QString WidestShown(QWidget* w, const QFontMetrics& metrics) {
  static const std::map<QString, std::pair<int, QString>> bandEditor{
      {"ComEQFreEdit", {2, ""}}, {"ComEQGainEdit", {3, "dB"}}, {"ComEQQvalueEdit", {4, ""}}};
  static const std::map<int, int> lastStep{{2, 361}, {3, 180}, {4, 100}};
  if (auto* edit = qobject_cast<Edit*>(w)) {
    if (const auto it = bandEditor.find(edit->objectName()); it != bandEditor.end())
      return Widest(metrics, it->second.first, lastStep.at(it->second.first), it->second.second);
    const int kind = static_cast<int>(edit->Kind.value_or(ValueKind::None));
    if (lastStep.count(kind)) return Widest(metrics, kind, lastStep.at(kind));
    return edit->Text();
  }
  auto* pane = qobject_cast<StatusPane*>(w);
  const auto* form = qobject_cast<const MainWindow*>(w->window());
  auto* slider = pane && form ? PrimaryAs<TrackBar>(form->State().panel.table, pane->Tag) : nullptr;
  return slider ? Widest(metrics, static_cast<int>(pane->Kind.value_or(ValueKind::None)), slider->Max())
                : pane->Caption();
}

void CheckTextFits(QWidget* w, std::vector<std::string>& faults) {
  const QFontMetrics metrics(w->font());
  QString text;
  int room = w->width();
  if (auto* label = qobject_cast<Label*>(w)) {
    text = label->Caption();
  } else if (auto* button = qobject_cast<BmpButton*>(w)) {
    text = button->Caption();
    room -= 4;
  } else if (auto* edit = qobject_cast<Edit*>(w)) {
    text = WidestShown(edit, metrics);
    room -= 4 + edit->textMargins().left() + edit->textMargins().right();
  } else if (qobject_cast<StatusPane*>(w)) {
    text = WidestShown(w, metrics);
    room -= 6;
  } else if (auto* list = qobject_cast<ComboBox*>(w)) {
    for (const QString& item : list->Items())
      if (metrics.horizontalAdvance(item) > metrics.horizontalAdvance(text)) text = item;
    room -= 24;  // the drop-down arrow
  }
  // A text of several lines is as wide as its widest line.
  if (!text.isEmpty() && metrics.size(0, text).width() > room)
    faults.push_back(("text cut off: \"" + text + "\" in " + Describe(w)).toStdString());
}

void CheckTree(QWidget* parent, std::vector<std::string>& faults) {
  const QList<QWidget*> kids = Kids(parent);
  const bool scrolled = qobject_cast<QScrollArea*>(parent) != nullptr;
  for (int i = 0; i < kids.size(); ++i) {
    QWidget* kid = kids[i];
    if (!scrolled && !parent->rect().contains(kid->geometry()))
      faults.push_back(("sticks out: " + Describe(kid)).toStdString());
    if (!OverlaysByDesign(parent))
      for (int j = i + 1; j < kids.size(); ++j)
        if (kid->geometry().intersects(kids[j]->geometry()))
          faults.push_back(("overlap: " + Describe(kid) + " and " + Describe(kids[j])).toStdString());
    CheckTextFits(kid, faults);
    CheckTree(kid, faults);
  }
}

QRect GlobalRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// A channel page's controls lie left of the band editor and above the graph panel.
void CheckPageClear(MainWindow& form, QWidget* sheet, std::vector<std::string>& faults) {
  const QRect editor = GlobalRect(form.Control<QWidget>("EQCotrolGrop"));
  const QRect graph = GlobalRect(form.Control<QWidget>("AdvPanel1"));
  for (QWidget* w : sheet->findChildren<QWidget*>()) {
    // Scrolled content is seen through its box, which is checked itself.
    bool scrolled = false;
    for (QWidget* up = w->parentWidget(); up != sheet; up = up->parentWidget())
      scrolled |= qobject_cast<ScrollBox*>(up) != nullptr;
    if (!w->isVisible() || scrolled) continue;
    const QRect r = GlobalRect(w);
    if (r.intersects(editor) || r.bottom() >= graph.top())
      faults.push_back(("under the band editor or the graph: " + Describe(w)).toStdString());
  }
}

// The window at its design size, grown as a maximised window on a large screen grows it, and made as
// small as it goes, in every language.
class WindowLayoutTest : public ::testing::TestWithParam<std::tuple<QSize, Language>> {
 protected:
  void TearDown() override { UseLanguage(Language::Original); }
};

TEST_P(WindowLayoutTest, EveryPageIsLaidOutCleanly) {
  const auto [size, language] = GetParam();
  UseLanguage(language);
  DeviceSession session;
  MainWindow form(session);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  if (!size.isEmpty()) form.resize(size);
  auto* pages = form.Control<PageControl>("FormPageItem");
  for (int page = 0; page < 8; ++page) {
    SCOPED_TRACE(page);
    form.findChild<BmpButton*>(QStringLiteral("FormTabBtn%1").arg(page + 1))->Click();
    QCoreApplication::processEvents();
    std::vector<std::string> faults;
    CheckTree(&form, faults);
    if (page < 7) CheckPageClear(form, pages->Pages(page), faults);
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
  }
}

// The texts that change as the link goes, each in each language: the sync indicator's fit the
// bottom bar without running into its neighbours, the link status fits the status dialog.
class StatusTextLayoutTest : public ::testing::TestWithParam<Language> {
 protected:
  void SetUp() override { UseLanguage(GetParam()); }
  void TearDown() override { UseLanguage(Language::Original); }
};

TEST_P(StatusTextLayoutTest, EveryStatusTextFitsWhereItIsShown) {
  DeviceSession session;
  MainWindow form(session);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  constexpr int ManyChanges = 888;
  for (const SyncSummary& sync : {SyncSummary{SyncKind::OnDevice, 0}, SyncSummary{SyncKind::Sending, ManyChanges},
                                  SyncSummary{SyncKind::NotOnDevice, ManyChanges},
                                  SyncSummary{SyncKind::NotOnDevice, 1}, SyncSummary{SyncKind::NotConnected, 0}}) {
    SCOPED_TRACE(SyncText(sync));
    form.Control<Label>("SyncStateLabel")->SetCaption(QString::fromStdString(SyncText(sync)));
    QCoreApplication::processEvents();
    std::vector<std::string> faults;
    CheckTree(&form, faults);
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
  }

  LinkStatusDialog status(session);
  status.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&status));
  auto* label = status.findChild<QLabel*>(QStringLiteral("LinkLabel"));
  for (const char* text : {"设备未连接", "Equipment search...", "Linking...", "Loading...", "Download...", "Saving...",
                           "Device is Connected", "Device Disconnect", "Unlink"}) {
    label->setText(Tr(PanelContext, text));
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->contentsRect().width())
        << label->text().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, StatusTextLayoutTest, ::testing::ValuesIn(Languages),
                         [](const auto& p) { return std::string(LanguageCode(p.param)); });

// ---- disabled controls look disabled

bool IsControl(const QWidget* w) {
  return qobject_cast<const ComboBox*>(w) || qobject_cast<const Edit*>(w) || qobject_cast<const TrackBar*>(w) ||
         qobject_cast<const BmpButton*>(w) || qobject_cast<const SpinButtons*>(w);
}

// The control as it is drawn, and as it would be drawn were it and its parents enabled.
std::pair<QImage, QImage> DisabledAndEnabled(QWidget* control) {
  QList<QWidget*> disabled;
  for (QWidget* w = control; w; w = w->parentWidget())
    if (w->testAttribute(Qt::WA_ForceDisabled)) disabled << w;
  const QImage asIs = control->grab().toImage();
  for (QWidget* w : disabled) w->setEnabled(true);
  const QImage enabled = control->grab().toImage();
  for (QWidget* w : disabled) w->setEnabled(false);
  return {asIs, enabled};
}

// Every visible disabled control differs from its enabled self; a list or an edit, which paint
// with the palette, has a disabled fill or text unlike that of the active and the inactive window.
void CheckDisabledControls(QWidget* root, std::vector<std::string>& faults) {
  for (QWidget* w : root->findChildren<QWidget*>()) {
    if (!IsControl(w) || !w->isVisible() || w->isEnabled()) continue;
    const auto [disabled, enabled] = DisabledAndEnabled(w);
    if (disabled == enabled) faults.push_back(("looks enabled while disabled: " + Describe(w)).toStdString());
    if (!qobject_cast<QComboBox*>(w) && !qobject_cast<QLineEdit*>(w)) continue;
    // A list paints with the button colours and its items with the base ones; an edit with the base.
    QList<std::pair<QPalette::ColorRole, QPalette::ColorRole>> roles{{QPalette::Base, QPalette::Text}};
    if (qobject_cast<QComboBox*>(w)) roles << std::pair{QPalette::Button, QPalette::ButtonText};
    const QPalette& p = w->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
      for (const auto& [fill, text] : roles)
        if (p.color(QPalette::Disabled, fill) == p.color(group, fill) ||
            p.color(QPalette::Disabled, text) == p.color(group, text))
          faults.push_back(
              (QStringLiteral("disabled colours as in colour group %1: ").arg(group) + Describe(w)).toStdString());
  }
}

TEST(WindowDisabledLookTest, EveryDisabledControlLooksDisabled) {
  DeviceSession session;
  MainWindow form(session);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // The user level User disables the music gain; Manual the output pages' levels, phases and
  // filters, the SUB filter types among them.
  form.Control<BmpButton>("AutoModeBtn")->Click();
  int checked = 0;
  for (int page = 0; page < 8; ++page) {
    SCOPED_TRACE(page);
    form.findChild<BmpButton*>(QStringLiteral("FormTabBtn%1").arg(page + 1))->Click();
    QCoreApplication::processEvents();
    std::vector<std::string> faults;
    CheckDisabledControls(&form, faults);
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
    for (QWidget* w : form.findChildren<QWidget*>()) checked += IsControl(w) && w->isVisible() && !w->isEnabled();
  }
  EXPECT_GT(checked, 0);
  for (const char* name : {"SysMusInputLevelBox", "SubMusHPType", "SubMusLPType"})
    EXPECT_FALSE(form.Control<QWidget>(name)->isEnabled()) << name;

  // The key lock holds the page bar and the pages; the System page's lists stay on show.
  form.Control<QWidget>("TopTileGrop")->setEnabled(false);
  form.Control<QWidget>("FormPageItem")->setEnabled(false);
  std::vector<std::string> faults;
  CheckDisabledControls(&form, faults);
  for (const std::string& fault : faults) ADD_FAILURE() << "locked: " << fault;
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowLayoutTest,
                         ::testing::Combine(::testing::Values(QSize(), QSize(1920, 1040), QSize(1, 1)),
                                            ::testing::ValuesIn(Languages)),
                         [](const auto& p) {
                           const QSize size = std::get<0>(p.param);
                           return std::string(size.isEmpty()        ? "DesignSize_"
                                              : size.width() > 1000 ? "LargeScreen_"
                                                                    : "Smallest_") +
                                  LanguageCode(std::get<1>(p.param));
                         });

}  // namespace
