/*
 * Drives a session's timers from a virtual port's simulated clock and judges when its link has
 * gone quiet.
 */
#include "link_clock.h"

#include "send_state.h"

void TickLink(DeviceSession& session, VirtualDevicePort& port, int tick) {
  port.Advance(LinkTickMs);
  // A timer fires on ticks divisible by its interval over the tick length; tick 0 fires every
  // running timer.
  if (session.ScanRuns() && tick % (ScanIntervalMs / LinkTickMs) == 0) OnScanTick(session);
  if (session.StepperRuns() && tick % (StepperIntervalMs / LinkTickMs) == 0) OnTransferStepTick(session);
  if (session.SupervisionRuns()) OnSupervisionTick(session);
}

bool LinkSettled(const DeviceSession& session) {
  return !session.ScanRuns() && !session.StepperRuns() && session.send.LinkState == LinkState::Connected &&
         session.send.ClearToSend && session.send.PlainQueue.count == 0 && session.send.BandQueue.count == 0 &&
         !session.send.RepeatLast && session.send.PendingAction == LinkAction::None;
}
