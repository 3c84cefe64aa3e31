/*
 * Creates one QTimer per LinkTimer from the settings table and keeps them indexed by the enum. The
 * scan and stepper timers repeat, each calling its tick and then LinkEventDone. The hold timer is
 * single-shot and is planned again after each timeout, for one tick plus the session's quiet
 * ticks. WakeHold cuts a long wait short and counts the quiet ticks already passed. PostPrompt
 * queues LinkPrompt to run after the current event.
 */
#include "link_timers.h"

#include <QTimer>
#include <algorithm>

#include "device_session.h"

namespace {

struct TimerSetting {
  LinkTimer timer;
  const char* name;
  int interval;
  void (*tick)(DeviceSession&);  // null for HoldTimer, whose ticks HoldTimeout hands over
};

constexpr TimerSetting timerSettings[] = {
    {LinkTimer::Scan, "Timer1", ScanIntervalMs, OnScanTick},
    {LinkTimer::Stepper, "Timer2", StepperIntervalMs, OnTransferStepTick},
    {LinkTimer::Hold, "HoldTimer", HoldIntervalMs, nullptr},
};

}  // namespace

LinkTimers::LinkTimers(DeviceSession& session, QObject* parent) : QObject(parent), session_(session) {
  for (const TimerSetting& setting : timerSettings) {
    auto* timer = new QTimer(this);
    timer->setObjectName(setting.name);
    timer->setInterval(setting.interval);
    if (!setting.tick) {
      timer->setSingleShot(true);  // each interval is planned at the tick before
      connect(timer, &QTimer::timeout, this, &LinkTimers::HoldTimeout);
    } else {
      connect(timer, &QTimer::timeout, this, [this, tick = setting.tick] {
        tick(session_);
        LinkEventDone(session_);
      });
    }
    // Stored by enum value, so the table's order does not matter, but each of the three timers
    // must appear in it once.
    timers_[static_cast<int>(setting.timer)] = timer;
  }
}

QTimer* LinkTimers::Hold() const { return timers_[static_cast<int>(LinkTimer::Hold)]; }

void LinkTimers::PlanHold(int ticks) {
  holdTicks_ = ticks;
  holdSince_.start();
  // One interval spans all the planned ticks: if HoldIntervalMs is 20, 5 ticks make a single 100
  // ms wait.
  Hold()->start(ticks * HoldIntervalMs);
}

void LinkTimers::HoldTimeout() {
  const int ticks = holdTicks_;
  // A message box that the tick opens runs the event loop until it is closed; the supervision keeps
  // ticking meanwhile, as a repeating timer would.
  PlanHold(1);
  // The session is told how many ticks this timeout stood for, so several quiet ticks are handled
  // in one call.
  HoldTicksPassed(session_, ticks);
  LinkEventDone(session_);
  // While supervision runs, the next wait covers one tick plus the quiet ones. Otherwise the
  // one-tick plan made above stays.
  if (session_.SupervisionRuns()) PlanHold(1 + HoldQuietTicks(session_));
}

void LinkTimers::WakeHold() {
  if (!Hold()->isActive() || holdTicks_ <= 1) return;
  // Example: planned for 10 ticks of 20 ms and woken after 75 ms, passed is 3. The cap holdTicks_
  // - 1 is 9, so 3 are counted and the last tick is left for the timeout one interval later.
  const auto passed = static_cast<int>(holdSince_.elapsed() / HoldIntervalMs);
  CountQuietHoldTicks(session_, std::min(passed, holdTicks_ - 1));
  PlanHold(1);
}

void LinkTimers::Set(LinkTimer timer, bool on) {
  QTimer* target = timers_[static_cast<int>(timer)];
  // Turning the hold timer on always starts a one-tick wait, never the last planned interval.
  if (on && timer == LinkTimer::Hold)
    PlanHold(1);
  else if (on)
    target->start();
  else
    target->stop();
}

void LinkTimers::PostPrompt() {
  QMetaObject::invokeMethod(
      this,
      [this] {
        LinkPrompt(session_);
        LinkEventDone(session_);
      },
      Qt::QueuedConnection);
}
