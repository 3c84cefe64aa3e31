#pragma once
// The captions of the window's message boxes.

#include <QtGlobal>

inline constexpr char ApplicationTitle[] = "Zadav Udedaz Evavozazad Ov";  // also the caption of plain message boxes
inline constexpr char PromptCaption[] =
    QT_TRANSLATE_NOOP("Panel", "prompt");  // the caption of the System page's messages and questions
