#pragma once
// dsp-panel --headless --serve [ADDRESS:]PORT --port P [--port P2 ...]: each port's device driven
// by a link driver of its own and served as device 1, 2, ... in the order given, with no display,
// until the program is asked to end. A device that cannot be reached is tried again every few
// seconds; a lost port is waited for as the window waits for it.

#include "command_line.h"
#include "headless_run.h"

#include <QString>
#include <cstddef>

struct ServerOptions;

HeadlessExit RunServe(const CommandLine& options);

// The server's address, port, TLS files and token as the command line has them: a listener other
// machines reach gets the token of --token-file, or the one kept (made and printed on first use).
// False, said on stderr, when there is no token to be had or a TLS file cannot be used.
bool ServerOptionsOf(const CommandLine& options, ServerOptions* serverOptions);
// The line that says where the server listens (https with tls).
void SayServing(const QString& serve, std::size_t devices, quint16 port, bool tls);
