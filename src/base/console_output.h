#pragma once
// The programs print UTF-8 (the Chinese texts among it). A Windows console shows bytes in its own code
// page unless told otherwise, so it is told to take UTF-8; elsewhere the terminal already does
// (console_output_posix.cpp, console_output_windows.cpp).

// Makes the console the program writes to show its UTF-8 output as written.
void UseUtf8Console();

// Whether standard output is a terminal a person reads, not a pipe, a file or a service's log: what
// only a person can use (a QR code to scan) is shown there alone.
bool StdoutIsTerminal();
