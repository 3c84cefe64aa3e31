/*
 * Writes Print lines to stdout and Say messages to stderr, flushing after each.
 */
#include "ctl_output.h"

#include <cstdio>

#include "ctl_options.h"

void ConsoleOutput::Print(const QString& line) {
  // fputs adds no newline of its own, hence the append.
  std::fputs(line.toUtf8().append('\n').constData(), stdout);
  std::fflush(stdout);
}

void ConsoleOutput::Say(const QString& message) {
  QString line = message;
  line.replace(u'\n', QStringLiteral("; "));
  std::fprintf(stderr, "%s%s\n", CtlMessagePrefix, line.toUtf8().constData());
  std::fflush(stderr);
}
