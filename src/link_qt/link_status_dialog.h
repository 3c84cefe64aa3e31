#pragma once
// The status dialog of the link: the status text and the progress of a transfer. Not modal, stays
// on top, has no close button (the link hides it when it is done), centred on the screen. It appears
// only once a scan or transfer has lasted ShowDelayMs: a connect that is over sooner shows only its
// result, without a dialog flashing up and away.

#include <QDialog>

class DeviceSession;
class QLabel;
class QProgressBar;
class QTimer;

class LinkStatusDialog : public QDialog {
  Q_OBJECT
 public:
  // Shows the status text of this session.
  explicit LinkStatusDialog(const DeviceSession& session, QWidget* parent = nullptr);

  static constexpr int ShowDelayMs = 500;

  // Takes the link's status text and the progress (0..100), then hides the dialog, or shows it
  // once it has been asked to be visible for ShowDelayMs without a request to hide in between.
  void UpdateStatus(int percent, bool visible);
  // The show delay's tick: shows the dialog if it is still wanted (tests call it instead of waiting).
  void ShowDelayPassed();

 protected:
  void showEvent(QShowEvent* event) override;
  // QEvent::LanguageChange: the texts again, in the language now chosen.
  void changeEvent(QEvent* event) override;

 private:
  const DeviceSession& session_;
  QLabel* statusText_;
  QProgressBar* progress_;
  QTimer* showDelay_;
  bool showPending_ = false;  // asked to be visible, the delay still running
};
