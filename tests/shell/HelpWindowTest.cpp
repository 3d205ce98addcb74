/*
 * Tests the help file reader: splitting text into numbered topics at "@topic" head lines, opening
 * the shipped help at topic 1, and refusing a file that is not regular or exceeds
 * kHelpFileMaxBytes.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "shell/qt/HelpWindow.h"
#include "support/OddFiles.h"

namespace lwk {
namespace {

TEST(HelpFile, TopicsAreSplitAtTheirHeadLinesAndBrokenHeadsAreDropped) {
  // Text before the first head is dropped, and CRLF endings become "\n". The head "x broken" has
  // no number, so it and its body "lost" vanish. The spaces around "Boats" are trimmed, and the
  // last body ends with one more newline than the text.
  const auto topics = ParseHelp(
      "preamble ignored\r\n@topic 1 Contents\r\nSee [[2]].\r\n@topic x broken\r\nlost\n@topic 2   Boats \nline "
      "a\n\nline b\n");
  ASSERT_EQ(topics.size(), 2);
  EXPECT_EQ(topics[0].number, 1);
  EXPECT_EQ(topics[0].title, "Contents");
  EXPECT_EQ(topics[0].body, "See [[2]].\n");
  EXPECT_EQ(topics[1].number, 2);
  EXPECT_EQ(topics[1].title, "Boats");
  EXPECT_EQ(topics[1].body, "line a\n\nline b\n\n");
}

TEST(HelpFile, TheShippedHelpOpensAtTheContents) {
  HelpWindow help(LWK_GAME_DIR "/LWKHELP.HLP");
  ASSERT_TRUE(help.loaded());
  help.showTopic(1);
  EXPECT_TRUE(help.isVisible());
}

TEST(HelpFile, AHelpFileThatIsNoFileOrTooLongGivesNoTopics) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("LWKHELP.HLP").toStdString();
  for (test::OddKind kind : test::kOddKinds) {
    SCOPED_TRACE(test::OddKindName(kind));
    ASSERT_TRUE(test::MakeOddFile(path, kind));
    // Created per kind, so that no loop pass can leave a reader blocked on a FIFO.
    const test::FifoUnblocker unblocker({path});
    const HelpWindow help(path);
    EXPECT_FALSE(help.loaded());
    EXPECT_FALSE(unblocker.fired()) << "the help waited on a FIFO";
  }
  QFile big(dir.filePath("BIG.HLP"));
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  big.write("@topic 1 Contents\n");
  // The body alone reaches kHelpFileMaxBytes, so with the head line the file exceeds the limit and
  // yields no topics rather than a truncated start.
  big.write(QByteArray(static_cast<qsizetype>(kHelpFileMaxBytes), 'x'));
  big.close();
  EXPECT_TRUE(ReadHelpFile(big.fileName().toStdString()).isEmpty());
}

}  // namespace
}  // namespace lwk
