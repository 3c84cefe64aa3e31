#pragma once
// dsp-panel --serve beside the window: the window's device is served as device 1, and a change a
// client makes shows at once in the window's controls (the channels it touched are shown again, the
// graph with them). Such a change is no step of the window's edit history: undo and redo go on with
// the window's own edits, and undoing one of them puts back the value it had replaced; a client's
// switch of the Sing/Disco bank starts the history afresh, as the window's switch does. The window's
// key lock and user level hold for the clients too, and a client's unlock or user level shows in the
// window.

#include <QString>
#include <memory>

#include "device_server.h"

class MainWindow;

// The server, listening; null, with the reason, when it cannot listen. The session and the window
// must outlive it.
std::unique_ptr<DeviceServer> ServeBesideWindow(const ServerOptions& options, DeviceSession& session,
                                                MainWindow& window, QString* error);
