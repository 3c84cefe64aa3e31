// What a start settles before anything else: --reset-settings forgets what was remembered, the
// language chosen before included, and only then does --language apply, and is remembered by a
// window run.

#include <QSettings>
#include <QStringList>
#include <gtest/gtest.h>

#include "command_line.h"
#include "language.h"

namespace {

struct StartCase {
  const char* name;
  QStringList arguments;  // after the program's name
  bool window;            // a window run remembers --language
  Language shown;         // the language the start shows
  Language saved;         // the language remembered for the next start
  bool forgotten;         // the window's kept place is gone
};
void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

const StartCase Cases[]{
    {"reset", {"--reset-settings"}, true, Language::Original, Language::Original, true},
    {"reset with a language",
     {"--reset-settings", "--language", "en"},
     true,
     Language::English,
     Language::English,
     true},
    {"language alone", {"--language", "en"}, true, Language::English, Language::English, false},
    {"reset without a window",
     {"--reset-settings", "--language", "en", "--backup", "x.Nddt", "--port", "/dev/x"},
     false,
     Language::English,
     Language::Original,
     true},
    {"reset with a mistake",
     {"--reset-settings", "--no-such-option"},
     true,
     Language::Chinese,
     Language::Chinese,
     false},
};

class StartSettingsTest : public ::testing::TestWithParam<StartCase> {
 protected:
  void SetUp() override {
    QSettings settings;
    settings.clear();
    settings.setValue(PlaceKey, 42);
    SaveLanguage(Language::Chinese);
  }
  void TearDown() override {
    UseLanguage(Language::Original);
    QSettings().clear();
  }
  static constexpr char PlaceKey[] = "window/geometry";
};

TEST_P(StartSettingsTest, SettingsAreForgottenBeforeTheLanguageApplies) {
  const StartCase& c = GetParam();
  ApplyStartSettings(QStringList{QStringLiteral("dsp-panel")} + c.arguments, c.window);
  EXPECT_EQ(CurrentLanguage(), c.shown);
  EXPECT_EQ(SavedLanguage(), c.saved);
  EXPECT_EQ(!QSettings().contains(PlaceKey), c.forgotten);
}

INSTANTIATE_TEST_SUITE_P(Starts, StartSettingsTest, ::testing::ValuesIn(Cases));

}  // namespace
