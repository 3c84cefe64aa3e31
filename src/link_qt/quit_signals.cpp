/*
 * Closes the given window, or quits the application when there is none.
 */
#include "quit_signals.h"

#include <QCoreApplication>
#include <QWidget>

void QuitOnRequest(QWidget* mainWindow) {
  if (mainWindow)
    mainWindow->close();
  else
    QCoreApplication::quit();
}
