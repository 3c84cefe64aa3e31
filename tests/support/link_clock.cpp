#include "link_clock.h"

#include "send_state.h"

void TickLink(VirtualDevicePort& port, int tick) {
  port.Advance(LinkTickMs);
  if (sessionState.Timer1On && tick % (ScanIntervalMs / LinkTickMs) == 0) OnScanTick();
  if (sessionState.Timer2On && tick % (StepperIntervalMs / LinkTickMs) == 0) OnTransferStepTick();
  if (sessionState.HoldTimerOn) OnSupervisionTick();
}

bool LinkSettled() {
  return !sessionState.Timer1On && !sessionState.Timer2On && sendState.LinkState == LinkState::Connected &&
         sendState.ClearToSend && sendState.PlainQueue.count == 0 && sendState.BandQueue.count == 0 &&
         !sendState.RepeatLast && sendState.PendingAction == LinkAction::None;
}
