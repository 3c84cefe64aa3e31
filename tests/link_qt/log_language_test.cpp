// The diagnostic log's lines about the receive buffer and the band queue in each language: Original
// keeps their terse numbers as written; the translations say what each number is.

#include <gtest/gtest.h>

#include "language.h"
#include "link_fixture.h"
#include "senders.h"
#include "send_queues.h"

namespace {

struct LogLinesCase {
  Language language;
  const char* bodyLine;  // 11 bytes arrived together, a frame body of 5
  const char* bandLine;  // the Music band 1 write sent alone from the band queue
};
void PrintTo(const LogLinesCase& c, std::ostream* out) { *out << LanguageCode(c.language); }

const LogLinesCase Cases[]{
    {Language::Original, "缓存长度K:C:L=11 11 5", "2:1 0"},
    {Language::English, "receive buffer: 11 bytes arrived; reading a frame body of 5 bytes",
     "band queue: 1 waiting; band 1 sent now"},
    {Language::Chinese, "接收缓存：到达 11 字节；读取 5 字节的帧数据", "频段队列：等待 1 个频段写入；现发送第 1 段"},
};

class LogLanguageTest : public LinkTest, public ::testing::WithParamInterface<LogLinesCase> {
 protected:
  void SetUp() override {
    LinkTest::SetUp();
    UseLanguage(GetParam().language);
  }
  void TearDown() override {
    UseLanguage(Language::Original);
    LinkTest::TearDown();
  }
};

TEST_P(LogLanguageTest, BufferLinesSayWhatTheirNumbersAre) {
  const Bytes blockFrame{0xFC, 0xB1, 0x06, 0xA0, 0x01, 0x05, 0x34, 0x12, 0x59};
  port.Feed(Concat({0x00, 0x11}, blockFrame));
  EXPECT_EQ(Log().back(), GetParam().bodyLine);

  Connect();
  WriteEqField(session, 0x0005, 7);
  DrainBandQueue(session);
  EXPECT_EQ(Log().back(), GetParam().bandLine);
}

INSTANTIATE_TEST_SUITE_P(Languages, LogLanguageTest, ::testing::ValuesIn(Cases));

}  // namespace
