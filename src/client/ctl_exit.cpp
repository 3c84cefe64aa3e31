/*
 * Maps an HTTP status to dsp-ctl's exit status; for restore, 400, 413, 422 and 502 name faults of
 * its file or the device's read-back.
 */
#include "ctl_exit.h"

CtlExit ExitOfHttpStatus(int status, CtlCommand command) {
  const bool restore = command == CtlCommand::Restore;
  if (status >= 200 && status < 300) return CtlExit::Done;
  switch (status) {
    case 0: return CtlExit::Unreachable;
    case 400:
    case 413: return restore ? CtlExit::DamagedFile : CtlExit::Usage;
    case 401:
    case 403:
    case 423:
    case 429: return CtlExit::Refused;
    case 409: return CtlExit::ValueRefused;
    case 422: return restore ? CtlExit::OutOfRange : CtlExit::ValueRefused;
    case 502: return restore ? CtlExit::DeviceDisagrees : CtlExit::Unreachable;
    // Other 5xx, such as 504, mean no answer; other 4xx a usage mistake.
    default: return status >= 500 ? CtlExit::Unreachable : CtlExit::Usage;
  }
}
