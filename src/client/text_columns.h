#pragma once
// Lines of columns that line up on a terminal, where a Chinese character takes two cells.

#include <QString>
#include <QStringList>
#include <vector>

// The cells a terminal gives the text: two for each wide (East Asian) character, one for others.
int TerminalWidth(const QString& text);

// The text followed by spaces up to the width (nothing added to a text as wide or wider).
QString PaddedTo(const QString& text, int width);

// Each row's columns joined with two spaces, every column but the last padded to its widest entry.
QStringList AlignedLines(const std::vector<QStringList>& rows);
