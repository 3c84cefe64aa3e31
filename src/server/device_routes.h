#pragma once
// The routes of a device's commands beside its parameters: its presets, its link, the System page's
// user level and the lock panel's unlock. Each keeps the rules of the window's control that does the
// same: what the key lock forbids, what needs Administrators, what needs the link connected.

#include <QStringList>
#include <optional>

#include "api_routes.h"

// The answer for segments after /devices/{d} ("presets", "3", "recall"), or none when they name no
// command here.
std::optional<ApiAnswer> AnswerDeviceCommand(const ApiRequest& request, const QStringList& segments,
                                             ServedDevice& device, PasswordAttempts& attempts);
