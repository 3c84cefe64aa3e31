#pragma once
// The device's whole set as a mode file, under /api/v1/devices/{d}/modefile:
//   GET                  the file as --backup writes it
//   PUT ?dry_run=1       the settings the file would change, as `dsp-modefile diff` names them
//   PUT [?force=1]       puts the file on the device as --restore does (ModeFileUpload); a file with
//                        values outside their controls' ranges only with force
// A PUT's body is the file's bytes (application/octet-stream); a body that is no good mode file is
// refused with 400 and changes nothing.

#include <QByteArray>

#include "api_routes.h"

class ServedDevice;

// Whether the request puts a mode file: the one write whose body is no JSON.
bool TakesModeFile(const QByteArray& method, const QByteArray& path);

// Answers a request for the device's mode file (the path's last segment is "modefile").
ApiAnswer AnswerModeFile(const ApiRequest& request, ServedDevice& device);
