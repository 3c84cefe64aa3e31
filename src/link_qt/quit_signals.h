#pragma once
// A request to end the program (SIGINT and SIGTERM on POSIX systems, a console's Ctrl+C, Ctrl+Break
// or close on Windows) closes the main window as if the user had closed it, so its close handling
// (the goodbye frame to a connected device) runs before the program ends. Each system catches the
// request its own way: quit_signals_posix.cpp, quit_signals_windows.cpp.

class QWidget;

// Call once, after the main window exists. A request arriving after the window is gone quits the
// application.
void InstallQuitSignals(QWidget* mainWindow);

// What a request does once it has reached the UI thread: closes the window, or quits the application
// when the window (a null pointer here) is gone.
void QuitOnRequest(QWidget* mainWindow);
