/*
 * Runs the lwk-lake command-line tool as a separate process on lake files written into a temporary
 * folder, then checks its exit code and standard output. LakeTool starts the built tool, waits for
 * it and returns both results. The fixture gives each test its own folder, and path joins a name
 * onto it. The tests cover the check, sign and generate commands. Problems are reported one per
 * line with exit code 1, paths that are no regular file are named and refused, signed and
 * generated lakes pass check, a bad option gives exit code 2, and a sum too large for six hex
 * digits is refused by both commands.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "lake/LakeFile.h"
#include "lake/LakeTestData.h"
#include "support/OddFiles.h"

namespace lwk {
namespace {

struct ToolRun {
  int code;
  std::string out;
};

// The wait is capped at 60000 ms, so a tool that hangs cannot stall the suite without end. Only
// standard output is read, so anything the tool writes to standard error never reaches the
// assertions.
ToolRun LakeTool(const QStringList& args) {
  QProcess p;
  p.start(LWK_GAME_DIR "/lwk-lake", args);
  p.waitForFinished(60000);
  return {p.exitCode(), p.readAllStandardOutput().toStdString()};
}

struct LakeToolCommands : ::testing::Test {
  QTemporaryDir dir;
  QString path(const char* name) const { return dir.path() + "/" + name; }
};

TEST_F(LakeToolCommands, CheckReportsEachProblemAndFailsOnlyUnplayableLakes) {
  testdata::WriteText(path("good.LAK").toStdString(), testdata::LakeText(testdata::OpenLakeGrid()));
  ToolRun r = LakeTool({"check", path("good.LAK")});
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("OK"), std::string::npos);

  // Four problems are put into one otherwise playable grid, so a single check run must report all
  // of them rather than stop at the first.
  CellGrid<std::uint8_t> g = testdata::OpenLakeGrid();
  g.at(50, 50) = 0;
  g.at(120, 199) = 255;  // flag in the last row
  g.at(199, 7) = 163;    // pump in the last column
  std::string text = testdata::LakeText(g, "xyz");
  text.replace(text.find("Test"), 4, "Best");  // and the checksum no longer matches
  testdata::WriteText(path("bad.LAK").toStdString(), text);
  testdata::WriteText(path("bad.dpt").toStdString(), "1,2\r\n");
  r = LakeTool({"check", path("bad.LAK")});
  EXPECT_EQ(r.code, 1);
  // Each phrase must appear somewhere in the output; with the newline count below, this means each
  // problem takes exactly one line.
  for (const char* said :
       {"checksum", "no species letter", "weigh-in flag at (120, 199)", "gas pump at (199, 7)", "bad.dpt: line 1"})
    EXPECT_NE(r.out.find(said), std::string::npos) << said << "\n" << r.out;
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 5) << r.out;  // one line each
}

TEST_F(LakeToolCommands, ALakeOrDepthFileThatIsNoFileIsNamedAndFails) {
  const std::string lake = testdata::LakeText(testdata::OpenLakeGrid());
  // For every odd kind of path, both a lake and the depth file of an otherwise good lake are made
  // odd.
  for (test::OddKind kind : test::kOddKinds) {
    SCOPED_TRACE(test::OddKindName(kind));
    ASSERT_TRUE(test::MakeOddFile(path("odd.LAK").toStdString(), kind));
    testdata::WriteText(path("lake.LAK").toStdString(), lake);
    ASSERT_TRUE(test::MakeOddFile(path("lake.dpt").toStdString(), kind));
    // fired() is read below as the tool having waited on one of these paths when it is a FIFO.
    const test::FifoUnblocker unblocker({path("odd.LAK").toStdString(), path("lake.dpt").toStdString()});
    for (const char* command : {"check", "sign"}) {
      const ToolRun r = LakeTool({command, path("odd.LAK")});
      EXPECT_EQ(r.code, 1) << command;
      // The whole output must be this single line for both commands, so nothing else is printed
      // about the odd file.
      EXPECT_EQ(r.out, path("odd.LAK").toStdString() + ": not a regular file\n") << command;
    }
    const ToolRun r = LakeTool({"check", path("lake.LAK")});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("lake.dpt: not a regular file"), std::string::npos) << r.out;
    EXPECT_FALSE(unblocker.fired()) << "lwk-lake waited on a FIFO";
  }
}

TEST_F(LakeToolCommands, SignAndGenerateWriteLakesThatLoad) {
  std::string text = testdata::LakeText(testdata::OpenLakeGrid());
  text.replace(text.find("Test"), 4, "Best");
  testdata::WriteText(path("edited.LAK").toStdString(), text);
  // sign rewrites the checksum that the edit broke, so the check that follows passes with 0.
  EXPECT_EQ(LakeTool({"sign", path("edited.LAK")}).code, 0);
  EXPECT_EQ(LakeTool({"check", path("edited.LAK")}).code, 0);

  // --depths makes generate also write a depth file with the lake's base name, Heron.dpt.
  ToolRun r = LakeTool({"generate", "--seed", "42", "--name", "Heron Pond", "--depths", path("Heron.LAK")});
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_TRUE(QFile::exists(path("Heron.dpt")));
  r = LakeTool({"check", path("Heron.LAK")});
  EXPECT_EQ(r.code, 0) << r.out;
  // A seed that is not a number is a usage error with code 2, kept apart from the 1 of a failed
  // check or a missing file.
  EXPECT_EQ(LakeTool({"generate", "--seed", "x", path("Bad.LAK")}).code, 2);
  EXPECT_EQ(LakeTool({"check", path("missing.LAK")}).code, 1);
}

TEST_F(LakeToolCommands, ALakeWhoseSumOutgrowsSixHexDigitsIsNeitherSignedNorPassed) {
  // 200000 letters z on line 2 add 24 400 000: the sum needs seven hex digits.
  const std::string text = FormatLakeText("Long Lake", std::string(200000, 'z'), "", 30, "L", testdata::OpenLakeGrid());
  testdata::WriteText(path("long.LAK").toStdString(), text);
  ToolRun r = LakeTool({"sign", path("long.LAK")});
  EXPECT_EQ(r.code, 1) << r.out;
  EXPECT_NE(r.out.find("not signed"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("more than six hexadecimal digits"), std::string::npos) << r.out;
  // When sign refuses, the file on disk must be byte for byte the text written above.
  EXPECT_EQ(ReadWholeFile(path("long.LAK").toStdString()), text);  // left as it was

  r = LakeTool({"check", path("long.LAK")});
  EXPECT_EQ(r.code, 1) << r.out;
  EXPECT_NE(r.out.find("more than six hexadecimal digits"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("does not match"), std::string::npos) << r.out;  // one reason, the real one
}

}  // namespace
}  // namespace lwk
