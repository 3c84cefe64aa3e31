#pragma once
// GET /api/v1/devices/{d}/curve/{channel}: the equaliser curve of a channel as the window's graph
// computes it (its bands and pass filters summed over the graph's logarithmic grid, 10 Hz to
// 24 kHz), with each band's frequency and gain, for a client that draws it.

#include <QString>

#include "api_routes.h"

// channel: the channel's number, 0 to 8, as in the parameters' ids ("0" Music, "2" MIC B group).
ApiAnswer AnswerCurve(ServedDevice& device, const QString& channel);
