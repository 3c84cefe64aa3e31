// What dsp-ctl makes of the words it is given: which parameter a name means and which it suggests,
// what a value to set becomes, and what its command line asks for or why it cannot be used.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <string>
#include <vector>

#include "ctl_options.h"
#include "parameter_match.h"
#include "temp_folder.h"
#include "text_columns.h"
#include "value_words.h"

namespace {

// Address and name pairs for the matching test. "Center output, Level" begins the longer "Center
// output, Level Link", and both Echo names begin "Effect, Echo, M", which sets up the whole-name
// and ambiguity cases.
const std::vector<ParameterName> Names{
    {"0524", "Main output, band 2, frequency"}, {"0525", "Main output, band 2, gain"},
    {"0526", "Main output, band 2, Q"},         {"0811", "SUB output, Limit Level"},
    {"0301", "Effect, Echo, MIC Echo Level"},   {"0302", "Effect, Echo, Music Echo Level"},
    {"0601", "Center output, Level"},           {"0602", "Center output, Level Link"},
};

TEST(ParameterMatchTest, ANameIsItsAddressItsWholeNameOrABeginningOnlyItHas) {
  const struct {
    const char* wanted;
    // An empty string means no match is expected.
    const char* meant;  // empty: none
    bool ambiguous;
    std::vector<QString> suggested;
  } cases[] = {
      {"0811", "SUB output, Limit Level", false, {}},
      {"sub", "SUB output, Limit Level", false, {}},
      {"  main output, band 2, G", "Main output, band 2, gain", false, {}},
      // A whole name is meant even where it begins a longer one.
      {"center output, level", "Center output, Level", false, {}},
      {"main", "", true, {"Main output, band 2, frequency", "Main output, band 2, gain", "Main output, band 2, Q"}},
      {"Effect, Echo, M", "", true, {"Effect, Echo, MIC Echo Level", "Effect, Echo, Music Echo Level"}},
      // Nothing begins so: the words, then the inside of a name, then a few slips of the keyboard.
      {"sub lim", "", false, {"SUB output, Limit Level"}},
      {"echo lev", "", false, {"Effect, Echo, MIC Echo Level", "Effect, Echo, Music Echo Level"}},
      {"echo lvel", "", false, {"Effect, Echo, MIC Echo Level", "Effect, Echo, Music Echo Level"}},
      {"Link", "", false, {"Center output, Level Link"}},
      {"Main outptu, band 2, Q",
       "",
       false,
       {"Main output, band 2, Q", "Main output, band 2, frequency", "Main output, band 2, gain"}},
      {"reverb", "", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wanted);
    const NameMatch match = MatchParameter(Names, QString::fromUtf8(c.wanted));
    // Checks the first character, so an empty meant string takes the no-match branch. When a name
    // is meant, neither ambiguity nor suggestions are checked.
    if (*c.meant) {
      ASSERT_GE(match.index, 0);
      EXPECT_EQ(Names[static_cast<std::size_t>(match.index)].name, QString::fromUtf8(c.meant));
      continue;
    }
    // With no match, the index is −1, ambiguity must be as given, and the suggestions must match
    // in both content and order; the typo case expects the nearest name first.
    EXPECT_EQ(match.index, -1);
    EXPECT_EQ(match.ambiguous, c.ambiguous);
    EXPECT_EQ(match.suggestions, QStringList(c.suggested.begin(), c.suggested.end()));
  }
}

// All 12 names begin with "music", so the match is ambiguous. The suggestions stop at
// MaxSuggestions and the rest are only counted, 12 minus the cap.
TEST(ParameterMatchTest, ManySuggestionsAreCutAndCounted) {
  std::vector<ParameterName> many;
  for (int band = 1; band <= 12; ++band)
    many.push_back({QString::number(band), QStringLiteral("Music, band %1, gain").arg(band)});
  const NameMatch match = MatchParameter(many, QStringLiteral("music"));
  EXPECT_TRUE(match.ambiguous);
  EXPECT_EQ(match.suggestions.size(), MaxSuggestions);
  EXPECT_EQ(match.moreSuggestions, 12 - MaxSuggestions);
}

// For text that is not valid JSON, Qt gives a null document, and this returns an empty object.
QJsonObject Parameter(const char* json) { return QJsonDocument::fromJson(json).object(); }

TEST(ValueWordsTest, TheWordsBecomeAValueAStepOrAReasonWhyNot) {
  // Gain has a numeric value and the unit dB, and its steps run from 0 to 180.
  const QJsonObject gain = Parameter(
      R"({"name":"Main output, band 2, gain","text":"-3.0 dB","value":-3,"unit":"dB","choices":null,"min":0,"max":180})");
  // No "unit": the text shows it.
  const QJsonObject frequency = Parameter(
      R"({"name":"Main output, band 2, frequency","text":"1000Hz","value":1000,"choices":null,"min":0,"max":300})");
  const QJsonObject type = Parameter(
      R"({"name":"Main output, band 2, type","text":"Peak","value":null,"choices":["Peak","Low shelf","High shelf"],"min":0,"max":2})");
  const QJsonObject bare =
      Parameter(R"({"name":"Music, Level","text":"12","value":null,"choices":null,"min":0,"max":100})");
  const QJsonObject onOff =
      Parameter(R"({"name":"Music, Link","text":"OFF","value":null,"choices":["OFF","ON"],"min":1,"max":2})");

  // With asStep, the words are sent as a raw step. An empty body means the words must be refused.
  const struct {
    const QJsonObject& parameter;
    const char* words;
    bool asStep;
    // The choice index is offset by the parameter's min: "low shelf" is index 1 with min 0, giving
    // step 1, while "on" is index 1 with min 1, giving step 2.
    const char* body;  // the JSON sent; empty: refused
  } cases[] = {
      {gain, "-3", false, R"({"value":-3})"},
      {gain, "-3 dB", false, R"({"value":-3})"},
      {gain, "-3dB", false, R"({"value":-3})"},
      {gain, "+2,5 db", false, R"({"value":2.5})"},
      {gain, ".5", false, R"({"value":0.5})"},
      {gain, "-3 Hz", false, ""},
      {gain, "loud", false, ""},
      {gain, "105", true, R"({"step":105})"},
      {gain, "10.5", true, ""},
      {frequency, "1.2k", false, R"({"value":1200})"},
      {frequency, "1.2 kHz", false, R"({"value":1200})"},
      {frequency, "80 Hz", false, R"({"value":80})"},
      {frequency, "80 ms", false, ""},
      {type, "low shelf", false, R"({"step":1})"},
      {type, "HIGH", false, R"({"step":2})"},
      {type, "shelf", false, ""},
      {type, "2", false, ""},
      {type, "2", true, R"({"step":2})"},
      {onOff, "on", false, R"({"step":2})"},
      {bare, "12", false, R"({"step":12})"},
      {bare, "12.5", false, ""},
  };
  // Other cases expected: a comma decimal and a lower-case unit are accepted, "1.2k" is read as
  // 1200, "shelf" is refused since several choices contain it, and a plain "2" for a choice list
  // is accepted only as a step.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.words) + " for " + c.parameter.value("name").toString().toStdString());
    const WriteBody write = WriteBodyOf(c.parameter, QString::fromUtf8(c.words), c.asStep);
    // A body is compared as a JSON object, and the refusal text is printed if it does not match.
    if (*c.body) {
      EXPECT_EQ(write.body, QJsonDocument::fromJson(c.body).object()) << write.mistake.toStdString();
      continue;
    }
    // A refusal must leave the body empty and name either the parameter or the words given.
    EXPECT_TRUE(write.body.isEmpty());
    EXPECT_TRUE(write.mistake.contains(c.parameter.value("name").toString()) || write.mistake.contains(c.words))
        << write.mistake.toStdString();
  }
  // Refusing a choice lists the choices joined by ", ", and refusing a wrong unit names the unit
  // the parameter expects.
  EXPECT_TRUE(WriteBodyOf(type, "shelf", false).mistake.contains("Peak, Low shelf, High shelf"));
  EXPECT_TRUE(WriteBodyOf(gain, "-3 Hz", false).mistake.contains("dB"));
}

// Prepends the program name as the first argument. The token stands for the one taken from the
// environment and is empty unless given.
CtlCommandLine Read(QStringList arguments, const QByteArray& token = {}) {
  arguments.prepend("dsp-ctl");
  return ReadCtlCommandLine(arguments, token);
}

TEST(CtlCommandLineTest, ReadsCommandsWithTheirArgumentsAndNegativeValues) {
  // Options may follow the command, and "-3 dB" stays a single argument.
  const CtlCommandLine set = Read({"set", "--step", "Main output, band 2, gain", "-3 dB", "--device", "2"}, "t0k");
  ASSERT_TRUE(set.mistake.isEmpty()) << set.mistake.toStdString();
  EXPECT_EQ(set.options.command, CtlCommand::Set);
  EXPECT_EQ(set.options.arguments, QStringList({"Main output, band 2, gain", "-3 dB"}));
  EXPECT_TRUE(set.options.step);
  EXPECT_EQ(set.options.device, "2");
  EXPECT_EQ(set.options.token, "t0k");
  EXPECT_EQ(set.options.server, QUrl(DefaultServer));

  // A value of several words needs no quotes, and its order holds.
  const CtlCommandLine words = Read({"--json", "set", "gain", "-3", "dB"});
  ASSERT_TRUE(words.mistake.isEmpty()) << words.mistake.toStdString();
  EXPECT_EQ(words.options.arguments, QStringList({"gain", "-3 dB"}));
  EXPECT_EQ(Read({"set", "gain", "-.5"}).options.arguments, QStringList({"gain", "-.5"}));

  // All three spellings must come out as the same base: the scheme is added when missing, and the
  // trailing slash and the /api/v1 path are dropped.
  for (const char* server : {"localhost:9000", "http://localhost:9000/", "http://localhost:9000/api/v1"}) {
    const CtlCommandLine list = Read({"--server", server, "list", "--json"});
    ASSERT_TRUE(list.mistake.isEmpty()) << list.mistake.toStdString();
    EXPECT_EQ(list.options.server, QUrl("http://localhost:9000")) << server;
    EXPECT_TRUE(list.options.json);
  }

  // The token file's first line wins over the environment's.
  TempFolder folder;
  // Only the first line is read, and its trailing space is dropped.
  WriteBytes(folder / "token", "s3cret \nsecond line\n");
  const CtlCommandLine withFile =
      Read({"--token-file", QString::fromStdString((folder / "token").string()), "watch"}, "from-environment");
  ASSERT_TRUE(withFile.mistake.isEmpty()) << withFile.mistake.toStdString();
  EXPECT_EQ(withFile.options.token, "s3cret");
  EXPECT_EQ(withFile.options.command, CtlCommand::Watch);
}

TEST(CtlCommandLineTest, SaysWhatMakesACommandLineUnusable) {
  const struct {
    QStringList arguments;
    const char* says;
  } cases[] = {
      {{}, "give a command"},
      {{"frob"}, "unknown command 'frob'"},
      {{"get"}, "usage: dsp-ctl [options] get NAME"},
      {{"set", "gain"}, "usage: dsp-ctl [options] set NAME VALUE"},
      {{"list", "extra"}, "usage: dsp-ctl [options] list"},
      {{"--step", "get", "gain"}, "--step goes with set only"},
      {{"--force", "backup", "x.Nddt"}, "--force goes with restore only"},
      {{"preset", "two"}, "preset two"},
      {{"--server", "ftp://localhost", "list"}, "--server ftp://localhost"},
      {{"--language", "fr", "list"}, "--language fr"},
      {{"--token-file", "/no/such/token", "list"}, "the token file /no/such/token cannot be read"},
      {{"--frob", "list"}, "Unknown option 'frob'"},
  };
  // Each message is only required to contain the phrase, so wording around it may change.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const CtlCommandLine line = Read(c.arguments);
    EXPECT_TRUE(line.mistake.contains(QString::fromUtf8(c.says))) << line.mistake.toStdString();
  }
}

// Columns are padded to display cells, not characters: the two Chinese characters fill 4 cells and
// get 8 spaces, the same as "Main", so the second column starts at cell 12 in every line, after
// the widest label "SUB output" (10 cells) plus two spaces.
TEST(TextColumnsTest, AChineseCharacterTakesTwoCells) {
  EXPECT_EQ(AlignedLines({{"音乐", "1"}, {"Main", "2"}, {"SUB output", "-14 dBu"}}),
            QStringList({"音乐        1", "Main        2", "SUB output  -14 dBu"}));
}

}  // namespace
