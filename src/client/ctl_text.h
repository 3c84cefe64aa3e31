#pragma once
// dsp-ctl's texts for people in the language chosen: each is marked where it is written
// (QT_TRANSLATE_NOOP("Panel", ...)) so that the catalogues collect it.

#include <QCoreApplication>
#include <QString>

inline QString CtlText(const char* text) { return QCoreApplication::translate("Panel", text); }
