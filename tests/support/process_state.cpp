#include "process_state.h"

#include "com_port.h"
#include "diagnostic_log.h"
#include "dialogs.h"
#include "link_session.h"
#include "link_texts.h"
#include "param_image.h"
#include "receiver.h"
#include "send_state.h"

void ResetProcessState() {
  paramImage = {};
  sendState = {};
  receiveState = {};
  sessionState = {};
  linkTexts = {};
  diagnosticLog = {};
  comPort = nullptr;
  dialogs = nullptr;
}
