#pragma once
// Waiting for a lost port to come back: how often it is looked for, and what the user is told and
// asked meanwhile. A serial device (an adapter pulled out, a pseudo-terminal gone) is looked for
// once a second; a network address is tried again after growing pauses, so a server that stays
// down is not knocked on every second.

#include <string>

#include "ui_text.h"

inline constexpr int SerialRetrySeconds = 1;
inline constexpr int NetworkRetryFirstSeconds = 1;
inline constexpr int NetworkRetryMostSeconds = 30;

// A network address (tcp://HOST:PORT, socket://HOST:PORT) rather than a serial device.
bool IsNetworkPortName(const std::string& port);

// How often a network port that accepted the connection is greeted again, a second apart, before
// the scan or the wait gives up on it: a network serial server may lose the first hello.
inline constexpr int NetworkHelloRepeats = 3;

// The seconds before the next try, after `tries` tries that found nothing: 1 s for a serial device;
// 1, 2, 4, 8, 16, 30, 30, ... s for a network address (tcp://HOST:PORT).
int RetryPauseSeconds(const std::string& port, int tries);

// The status text while the link waits.
inline constexpr char WaitingForDeviceText[] = UI_TEXT_NOOP("Panel", "Waiting for the device…");

// The question before changes made while the link was down go to a device that answers with
// another identity than the one they were made on.
std::string OtherDeviceQuestion(const std::string& port, const std::string& was, const std::string& now, int changes);
