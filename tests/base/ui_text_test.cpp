// The plain layers' texts: as written without a catalogue, in the catalogue's language with one,
// and composed texts filled in the order the catalogue's wording asks for.

#include "ui_text.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// A catalogue of a few texts; any other text comes back as written.
class TableCatalogue : public TextCatalogue {
 public:
  explicit TableCatalogue(std::map<std::string, std::string> texts) : texts_(std::move(texts)) {}
  std::string Translate(const char*, const char* text) const override {
    const auto it = texts_.find(text);
    return it == texts_.end() ? text : it->second;
  }

 private:
  std::map<std::string, std::string> texts_;
};

TEST(UiTextTest, TextsFollowTheAttachedCatalogue) {
  EXPECT_EQ(UiText("Panel", "设备未连接"), "设备未连接");
  const TableCatalogue english(std::map<std::string, std::string>{{"设备未连接", "Device not connected"}});
  AttachTextCatalogue(&english);
  EXPECT_EQ(UiText("Panel", "设备未连接"), "Device not connected");
  EXPECT_EQ(UiText("Panel", "Unlink"), "Unlink");
  AttachTextCatalogue(nullptr);
  EXPECT_EQ(UiText("Panel", "设备未连接"), "设备未连接");
}

TEST(UiTextTest, FillTextPutsEachArgumentInItsPlace) {
  const struct {
    const char* text;
    std::initializer_list<std::string> args;
    const char* filled;
  } cases[] = {
      {"%1 of %2", {"3", "9"}, "3 of 9"},
      {"%2 中的 %1", {"3", "9"}, "9 中的 3"},  // a translation may take them in another order
      {"%1%1", {"x"}, "xx"},
      {"%2 stays without a second", {"x"}, "%2 stays without a second"},
      {"100% and %0 stay, so does a last %", {"x"}, "100% and %0 stay, so does a last %"},
      {"%1", {"%2"}, "%2"},  // an argument is not filled in again
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FillText(c.text, c.args), c.filled);
  }
}

}  // namespace
