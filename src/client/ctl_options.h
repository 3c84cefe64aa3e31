#pragma once
// dsp-ctl's command line: [--server URL] [--token-file F] [--device D] [--json] [--language L]
// COMMAND ARGS..., with --step for set and --force for restore. The token is the first line of
// --token-file, or else the environment's DSP_TOKEN. A negative number (set's VALUE, "-3 dB") is an
// argument, not an option.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "ctl_exit.h"

// Every line the program writes to stderr starts with this.
inline constexpr char CtlMessagePrefix[] = "dsp-ctl: ";
// The server a command line without --server talks to: where the API's examples serve.
inline constexpr char DefaultServer[] = "http://127.0.0.1:8080";
// The environment variable that holds the token when no --token-file is given.
inline constexpr char TokenVariable[] = "DSP_TOKEN";

struct CtlOptions {
  QUrl server;       // the server's root, such as http://127.0.0.1:8080
  QByteArray token;  // empty: none sent
  QString device = QStringLiteral("1");
  bool json = false;   // print the server's JSON instead of the texts
  bool step = false;   // set: VALUE is the step the device stores
  bool force = false;  // restore: values outside their controls' ranges all the same
  CtlCommand command = CtlCommand::List;
  QStringList arguments;  // the command's own: NAME [VALUE], N or FILE
};

struct CtlCommandLine {
  CtlOptions options;
  QString mistake;  // what makes the command line unusable, in one line; empty when nothing does
  bool help = false;
  bool version = false;
  QString helpText;  // the help in the language chosen
};

// The --language the arguments give, or empty: read before the language is chosen.
QString CtlLanguageArgument(const QStringList& arguments);

// Reads the arguments (the program's name first), with the environment's token in case no
// --token-file names one; the token file is read here.
CtlCommandLine ReadCtlCommandLine(const QStringList& arguments, const QByteArray& environmentToken);
