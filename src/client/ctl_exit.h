#pragma once
// dsp-ctl's exit statuses, in the style of dsp-panel's runs without a window (the statuses both know
// mean the same), and the status a refusal of the server's ends the command with.

#include <QtGlobal>

enum class CtlCommand { List, Get, Set, Preset, Backup, Restore, Watch };

enum class CtlExit {
  Done = 0,
  Usage = 1,            // a command line it cannot use: a mistake, an unknown or ambiguous name, no such device
  Unreachable = 2,      // no answer from the server, or the device's link is not up or did not finish
  DamagedFile = 3,      // the file to restore is missing, unreadable or no mode file; the device is untouched
  DeviceDisagrees = 4,  // after a restore the device holds other values than the file
  FileNotWritten = 5,   // the backup could not be written
  OutOfRange = 6,       // the file to restore holds values outside their controls' ranges (without --force)
  Refused = 7,          // no access: a missing or wrong token, the key lock, a level or a password the device wants
  ValueRefused = 8,     // the value is outside the parameter's range, or the parameter changed meanwhile
};

inline constexpr char CtlExitHelp[] = QT_TRANSLATE_NOOP(
    "Panel",
    "0 done (also a change held for a device whose link is down), 1 a command line it cannot use (an unknown or "
    "ambiguous name, no such device or preset), 2 no answer from the server or the device's link is not up, "
    "3 the file to restore is missing or no mode file, 4 the device holds other values than the file, 5 the backup "
    "file could not be written, 6 the file to restore holds values outside the ranges of their controls (--force "
    "restores it all the same), 7 access refused (a missing or wrong token, the key lock, Administrators needed, "
    "a wrong password), 8 the value is outside the parameter's range.");

// The status a command ends with when the server answers it with this HTTP status (0: no answer).
CtlExit ExitOfHttpStatus(int status, CtlCommand command);
