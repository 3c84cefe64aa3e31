// The window in the language the user chooses: the title bar's menu, and every text shown anew when
// the language changes.

#include <QActionGroup>
#include <QEvent>
#include <QMenu>

#include "bmp_button.h"
#include "control_accessible_names.h"
#include "device_session.h"
#include "graph_drawing.h"
#include "language.h"
#include "link_session.h"
#include "main_window.h"
#include "panel_refresh.h"
#include "shown_texts.h"

void MainWindow::ShowInLanguage() {
  ShowTextsInLanguage(this);
  NameControls(*this);
  // The texts the window sets as it goes, each from what it stands for.
  views_.titleBar.language->SetCaption(LanguageName(CurrentLanguage()));
  CaptionAxisLabels(state_.graphView);
  ShowLinkTexts();
  shownSync_.clear();
  ShowSyncState();
  ShowBandEditorTitle(state_.panel);
  ShowCurrentMode(state_.panel, session_.image.DeviceTable[9][2]);
  // Texts of another length need another room.
  UpdateMinimumSize();
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) ShowInLanguage();
  QWidget::changeEvent(event);
}

void MainWindow::LanguageButtonClicked() {
  QMenu menu(this);
  // One language at a time: the menu marks the one in use and a choice replaces it.
  auto* choices = new QActionGroup(&menu);
  choices->setExclusive(true);
  for (const Language language : Languages) {
    QAction* action = menu.addAction(LanguageName(language));
    choices->addAction(action);
    action->setCheckable(true);
    action->setChecked(language == CurrentLanguage());
    connect(action, &QAction::triggered, this, [language] {
      UseLanguage(language);
      SaveLanguage(language);
    });
  }
  BmpButton* button = views_.titleBar.language;
  menu.exec(button->mapToGlobal(QPoint(0, button->height())));
}
