#pragma once
// The widgets' own texts in the current language. The code gives every caption, hint and title in its
// original wording; ShowTextsInLanguage, run once a window is built and again on each
// QEvent::LanguageChange, shows each of them through the catalogue and remembers the original, so
// that a later switch starts from it. A text the code has set since (a status, a value, a name) is
// taken as it is: only texts the catalogue knows are translated.

class QWidget;

// Shows the texts of the widget and everything in it in the current language.
void ShowTextsInLanguage(QWidget* root);
