#pragma once
// The program's few options: the ports to try (--port, repeatable), the built-in virtual device
// (--demo), and the runs without a window: --backup FILE saves the device's set as a mode file,
// --restore FILE puts a mode file's set on the device (--force: even with values outside their
// controls' ranges). --log FILE copies the diagnostic log to a file, in window and headless runs
// alike. --paced-link steps every transfer on the link's 100 ms ticks instead of on the device's
// replies. --serve [ADDRESS:]PORT serves the window's device on the network, or with --headless the
// device of each --port (--token-file: the bearer token clients send; --tls-cert and --tls-key:
// HTTPS). --reset-settings forgets what the panel remembers between runs. --help and --version print
// and end the program.

#include <QString>
#include <QStringList>

// Every line the program writes to the terminal starts with this.
inline constexpr char MessagePrefix[] = "dsp-panel: ";

struct CommandLine {
  QStringList ports;  // when given, the port list holds exactly these, in this order
  bool demo = false;
  QString backup;          // the mode file to write; empty: no backup
  QString restore;         // the mode file to put on the device; empty: no restore
  QString logFile;         // the file every diagnostic log line is appended to; empty: none
  bool force = false;      // restore a file even with values outside their controls' ranges
  bool pacedLink = false;  // transfers step on the ticks, for a device that needs the time
  bool headless = false;   // --headless: no window (with --serve)
  QString serve;           // --serve [ADDRESS:]PORT; empty: no server
  QString tokenFile;       // the file holding the server's bearer token; empty: the one kept
  QString tlsCert;         // with tlsKey: the server speaks HTTPS with this PEM certificate
  QString tlsKey;

  bool Headless() const { return !backup.isEmpty() || !restore.isEmpty() || headless; }
};

// Whether the arguments ask for nothing that needs a window (--help, --version, --backup,
// --restore) or hold a mistake, which is reported without one: read before any application object
// exists, to choose which kind to create, so these work without a display. Options of Qt's own
// window layer (-platform, -style, ...) are left to it.
bool NeedsNoWindow(const QStringList& arguments);

// What a start settles first, in this order: --reset-settings forgets what the panel remembers (not
// for a command line with a mistake, --help or --version), then every text is shown from now on in
// the language --language names, or else in the one remembered; with remember (a window run) the
// language named is remembered for the next start. So a reset forgets the language chosen before and
// keeps the one chosen with it. Before ParseCommandLine, so that --help and the mistakes it reports
// are in that language too.
void ApplyStartSettings(const QStringList& arguments, bool remember);

// Parses the application's arguments (the Qt options taken out); --help and --version print and end
// the program, a mistake is reported and ends it with the status for wrong options.
CommandLine ParseCommandLine(const QStringList& arguments);
