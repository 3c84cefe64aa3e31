/*
 * Builds a small status dialog that stays on top: a label with the session's link label in the
 * current language, and a progress bar. UpdateStatus either hides the dialog at once or arms a
 * single-shot timer. ShowDelayPassed then shows it only if no hide came in between. showEvent
 * centres it on the primary screen each time it appears.
 */
#include "link_status_dialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "language.h"
#include "device_session.h"
#include "shown_texts.h"

LinkStatusDialog::LinkStatusDialog(const DeviceSession& session, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      session_(session) {
  setObjectName("LinkStatusDialog");
  setWindowTitle(QT_TRANSLATE_NOOP("Panel", "Device Staus"));
  setModal(false);
  // The status dialog is an aside of the main window: closing the main window ends the program
  // even while a transfer keeps this dialog on screen.
  setAttribute(Qt::WA_QuitOnClose, false);
  setFixedSize(360, 130);

  statusText_ = new QLabel(QT_TRANSLATE_NOOP("Panel", "设备未连接"), this);
  statusText_->setObjectName("LinkLabel");
  progress_ = new QProgressBar(this);
  progress_->setObjectName("RzProgressStatus1");
  progress_->setRange(0, 100);
  progress_->setValue(0);
  auto* hint = new QLabel(QT_TRANSLATE_NOOP("Panel", "Please wait a moment, may take a few seconds！"), this);

  QFont font = statusText_->font();
  font.setPointSize(11);
  statusText_->setFont(font);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 12, 16, 12);
  layout->setSpacing(8);
  layout->addWidget(statusText_);
  layout->addWidget(progress_);
  layout->addWidget(hint);

  showDelay_ = new QTimer(this);
  showDelay_->setObjectName("ShowDelay");
  showDelay_->setSingleShot(true);
  showDelay_->setInterval(ShowDelayMs);
  connect(showDelay_, &QTimer::timeout, this, &LinkStatusDialog::ShowDelayPassed);
  // The texts set above were marked with QT_TRANSLATE_NOOP but set untranslated; this puts them in
  // the current language.
  ShowTextsInLanguage(this);
}

void LinkStatusDialog::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    ShowTextsInLanguage(this);
    // The status text is taken anew from the session's label and translated, not retranslated from
    // what the label showed.
    statusText_->setText(Tr(PanelContext, session_.texts.LinkLabel));
  }
  QDialog::changeEvent(event);
}

void LinkStatusDialog::UpdateStatus(int percent, bool visible) {
  // The caption only: the dialog keeps its own text colour, whatever colour the main window's
  // status text has taken.
  statusText_->setText(Tr(PanelContext, session_.texts.LinkLabel));
  // Out-of-range values are clamped: -5 shows 0 and 130 shows 100.
  progress_->setValue(std::clamp(percent, 0, 100));
  if (!visible) {
    showPending_ = false;
    showDelay_->stop();
    hide();
    return;
  }
  // A repeated request while visible or pending leaves the running delay alone, so frequent
  // updates do not push the showing further off.
  if (isVisible() || showPending_) return;
  showPending_ = true;
  showDelay_->start();
}

void LinkStatusDialog::ShowDelayPassed() {
  // Nothing is pending after a hide, so a direct call from a test at that point shows nothing.
  if (!showPending_) return;
  showPending_ = false;
  showDelay_->stop();
  show();
  raise();
}

void LinkStatusDialog::showEvent(QShowEvent* event) {
  // Centred on every show, not only the first, since hiding and showing may repeat.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  QDialog::showEvent(event);
}
