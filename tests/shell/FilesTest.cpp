/*
 * Tests three kinds of file helper in the shell. The first is a case-insensitive index built from
 * one listing of a folder. The second is a bounded read of an outside file that accepts only
 * regular files. The third is an atomic write that replaces a file through a temporary, together
 * with the start-up sweep that removes such temporaries. The index reports staleness from the
 * folder's time stamp, so that stamp is set back before the listing. The last test checks that a
 * test's game folder shares files with the built game, yet writes in it never alter the built
 * folder.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "shell/Files.h"
#include "support/GameFixture.h"
#include "support/OddFiles.h"

namespace lwk {
namespace {

// The folder holds both "Pine.LAK" and "pine.lak", so the cases show that an exact-case match wins
// over another spelling of the same name. Any other spelling resolves to the one file with that
// name in any case.
TEST(FolderIndex, FindsTheGameFilesInAnyCaseFromOneListing) {
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString();
  for (const char* name : {"BOATUP.BMP", "theme.wav", "Pine.LAK", "pine.lak"}) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name;
  }
  // The folder's time stamp set well in the past, so that a change after
  // the listing shows however coarse the clock of the file system is.
  const timespec past[2] = {{1000000000, 0}, {1000000000, 0}};
  // Flags 0 set both times on the folder itself. Creating LATER.WAV later moves its modification
  // time from this fixed second to now.
  ASSERT_EQ(::utimensat(AT_FDCWD, folder.c_str(), past, 0), 0);
  const FolderIndex index(folder);  // no trailing separator: one is added
  // Nothing has changed since the listing, so the stored stamp still matches the folder's.
  EXPECT_FALSE(index.stale());

  const struct {
    const char* asked;
    const char* found;  // nullptr: not in the folder
  } cases[] = {
      {"BoatUp.BMP", "BOATUP.BMP"}, {"boatup.bmp", "BOATUP.BMP"}, {"THEME.WAV", "theme.wav"},
      {"pine.lak", "pine.lak"},     {"Pine.LAK", "Pine.LAK"},     {"BTN_TrollBtn.BMP", nullptr},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(index.contains(c.asked), c.found != nullptr) << c.asked;
    // For a name the folder lacks, find still returns a path built from the asked spelling, e.g.
    // folder + "/BTN_TrollBtn.BMP", while contains is false.
    EXPECT_EQ(index.find(c.asked), folder + "/" + (c.found ? c.found : c.asked)) << c.asked;
  }

  // The folder is listed once: a file that comes later is not looked for.
  QFile later(dir.filePath("LATER.WAV"));
  ASSERT_TRUE(later.open(QIODevice::WriteOnly));
  // contains answers from the listing taken at construction, so a file made afterwards is not
  // seen.
  EXPECT_FALSE(index.contains("later.wav"));
  // It only tells that the folder changed, and a new listing has the file.
  EXPECT_TRUE(index.stale());
  // A fresh index lists the folder again, and "later.wav" then maps to the on-disk "LATER.WAV".
  EXPECT_EQ(FolderIndex(folder).find("later.wav"), folder + "/LATER.WAV");
  // A folder that does not exist gives an empty index rather than an error.
  EXPECT_FALSE(FolderIndex(folder + "/missing").contains("BOATUP.BMP"));
}

// The bound is the largest byte count accepted. The 10-byte file passes with bound 10. With bound
// 9 and Refuse it fails TooLong with no bytes. With bound 4 and ReadStart it yields "0123", and
// with bound 40 it yields the whole file. A link to a regular file is followed. A dangling link
// and an empty path are Missing. A FIFO, a folder, the LinkToZero kind and /dev/urandom are
// NotAFile even under ReadStart, so none is read up to the bound.
TEST(OutsideFile, OnlyARegularFileIsReadAndNeverPastItsBound) {
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString() + "/";
  const std::string ten = folder + "ten";
  {
    QFile f(QString::fromStdString(ten));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("0123456789");
  }
  ASSERT_EQ(::symlink(ten.c_str(), (folder + "link").c_str()), 0);
  ASSERT_EQ(::symlink((folder + "gone").c_str(), (folder + "dangling").c_str()), 0);
  ASSERT_TRUE(test::MakeOddFile(folder + "fifo", test::OddKind::Fifo));
  ASSERT_TRUE(test::MakeOddFile(folder + "zero", test::OddKind::LinkToZero));
  ASSERT_TRUE(test::MakeOddFile(folder + "folder", test::OddKind::Folder));
  // Its fired() is checked after all the reads; the assertion's message takes firing to mean a
  // read waited on the FIFO.
  const test::FifoUnblocker unblocker({folder + "fifo"});

  const struct {
    std::string path;
    std::size_t bound;
    Overlong overlong;
    OutsideFileFault fault;
    std::string bytes;
  } cases[] = {
      {ten, 10, Overlong::Refuse, OutsideFileFault::None, "0123456789"},
      {folder + "link", 10, Overlong::Refuse, OutsideFileFault::None, "0123456789"},
      {ten, 9, Overlong::Refuse, OutsideFileFault::TooLong, ""},
      {ten, 4, Overlong::ReadStart, OutsideFileFault::None, "0123"},
      {ten, 40, Overlong::ReadStart, OutsideFileFault::None, "0123456789"},
      {folder + "gone", 10, Overlong::Refuse, OutsideFileFault::Missing, ""},
      {folder + "dangling", 10, Overlong::Refuse, OutsideFileFault::Missing, ""},
      {"", 10, Overlong::Refuse, OutsideFileFault::Missing, ""},
      {folder + "fifo", 10, Overlong::Refuse, OutsideFileFault::NotAFile, ""},
      {folder + "fifo", 10, Overlong::ReadStart, OutsideFileFault::NotAFile, ""},
      {folder + "zero", 10, Overlong::ReadStart, OutsideFileFault::NotAFile, ""},
      {folder + "folder", 10, Overlong::Refuse, OutsideFileFault::NotAFile, ""},
      {"/dev/urandom", 10, Overlong::ReadStart, OutsideFileFault::NotAFile, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path + " bound " + std::to_string(c.bound));
    const OutsideFile read = ReadOutsideFile(c.path, c.bound, c.overlong);
    EXPECT_EQ(read.fault, c.fault);
    // The result converts to true exactly when its fault is None, so a failed read is never
    // truthy.
    EXPECT_EQ(static_cast<bool>(read), c.fault == OutsideFileFault::None);
    EXPECT_EQ(read.bytes, c.bytes);
  }
  EXPECT_FALSE(unblocker.fired()) << "a read waited on the FIFO";
  // The descriptor handed out is open on the regular file, closed on exec.
  OutsideFileFault fault = OutsideFileFault::None;
  // The fault comes back through the out parameter; success is a descriptor of zero or more.
  const int fd = OpenOutsideFile(ten, 10, Overlong::Refuse, fault);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(fault, OutsideFileFault::None);
  // FD_CLOEXEC keeps the descriptor out of any program started by exec.
  EXPECT_TRUE(::fcntl(fd, F_GETFD) & FD_CLOEXEC);
  ::close(fd);
}

// Hidden and system entries are included and sorted by name, so dot-named temporaries show up in
// the listing comparisons.
QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// An ASSERT failing here returns only from this helper, not from the calling test.
void Touch(const QString& path) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("x");
}

// The second write must keep the mode 0640 set between the writes. It must also store all 9 bytes,
// including the NUL at index 3, and leave only LWK.INI in the folder.
TEST(AtomicWrite, ReplacesTheFileKeepingItsPermissionsAndLeavesNoTemporary) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("LWK.INI").toStdString();
  ASSERT_TRUE(WriteFileAtomically(path, "old"));
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  // The length argument keeps the embedded NUL; without it the string would end at "new".
  ASSERT_TRUE(WriteFileAtomically(path, std::string("new\0bytes", 9)));
  EXPECT_EQ(ReadWholeFile(path), std::string("new\0bytes", 9));
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(Entries(dir.path()), QStringList{"LWK.INI"});
}

// Writing through the link Pine.wpt changes the target real.wpt and leaves Pine.wpt a link. The
// failing writes leave the folder's entries exactly as they were, with no temporary.
TEST(AtomicWrite, WritesThroughALinkAndFailsWithoutTouchingAnything) {
  QTemporaryDir dir;
  const std::string real = dir.filePath("real.wpt").toStdString();
  ASSERT_TRUE(WriteFileAtomically(real, "old"));
  ASSERT_TRUE(QFile::link(QString::fromStdString(real), dir.filePath("Pine.wpt")));
  ASSERT_TRUE(WriteFileAtomically(dir.filePath("Pine.wpt").toStdString(), "new"));
  EXPECT_TRUE(QFileInfo(dir.filePath("Pine.wpt")).isSymLink());
  EXPECT_EQ(ReadWholeFile(real), "new");

  // A missing folder and a folder in the file's place both fail cleanly.
  ASSERT_TRUE(QDir(dir.path()).mkdir("Pine.bmp"));
  EXPECT_FALSE(WriteFileAtomically(dir.filePath("no/such/folder/LWK.INI").toStdString(), "x"));
  // Pine.bmp is a folder, and the write refuses to replace it.
  EXPECT_FALSE(WriteFileAtomically(dir.filePath("Pine.bmp").toStdString(), "x"));
  EXPECT_EQ(Entries(dir.path()), (QStringList{"Pine.bmp", "Pine.wpt", "real.wpt"}));
}

// The cases accept ".lwk-tmp-" followed by exactly six letters or digits. They reject five or
// seven characters, a dash among them, a missing leading dot, other suffixes, and the escaped
// bytes.
TEST(AtomicWrite, OnlyItsOwnTemporaryNamesCountAsLeftovers) {
  const struct {
    const char* name;
    bool leftover;
  } cases[] = {
      {".lwk-tmp-Ab12Cd", true},   {".lwk-tmp-000000", true},  {".lwk-tmp-Ab12C", false},
      {".lwk-tmp-Ab12Cde", false}, {".lwk-tmp-Ab-2Cd", false}, {"lwk-tmp-Ab12Cd", false},
      {"LWK.INI.backup", false},   {"PINE.SAV.old", false},    {".lwk-tmp-\xc3\xa9\xc3\xa9\xc3\xa9", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsLeftoverTemporaryName(c.name), c.leftover) << c.name;
}

// Only ".lwk-tmp-x1Y2z3" goes. ".lwk-tmp-notes.txt" fails the name rule, while ".lwk-tmp-Folder"
// and ".lwk-tmp-Linked" fit the rule but are a folder and a link, so start-up also checks what
// kind of entry it removes.
TEST(AtomicWrite, StartUpRemovesTheTemporaryACrashLeftAndNothingElse) {
  GameFixture f;
  const QString folder = QString::fromStdString(f.folder());
  // The names are appended to folder directly, which relies on the fixture's folder ending in a
  // separator.
  for (const char* name : {".lwk-tmp-x1Y2z3", "LWK.INI.backup", "PINE.SAV.old", ".lwk-tmp-notes.txt"})
    Touch(folder + name);
  ASSERT_TRUE(QDir(folder).mkdir(".lwk-tmp-Folder"));
  ASSERT_TRUE(QFile::link(folder + "PINE.SAV.old", folder + ".lwk-tmp-Linked"));
  ASSERT_TRUE(f.start());
  const QStringList left = Entries(folder);
  EXPECT_FALSE(left.contains(".lwk-tmp-x1Y2z3"));
  for (const char* kept :
       {"LWK.INI.backup", "PINE.SAV.old", ".lwk-tmp-notes.txt", ".lwk-tmp-Folder", ".lwk-tmp-Linked"})
    EXPECT_TRUE(left.contains(kept)) << kept;
}

// A test's game folder shares the built game's files: the game's own writes
// (a new file renamed over the old) and a file removed and written again
// leave the built folder as it was.
TEST(TestGameFolder, WritesInATestFolderNeverReachTheBuiltGame) {
  const std::string built = std::string(LWK_GAME_DIR "/");
  // The built folder's state is taken before the fixture exists, so the final comparison covers
  // the fixture's own set-up too.
  const auto before = BuiltGameFolderState();
  GameFixture f;
  const std::string help = FindGameFile(f.folder(), "LWKHELP.HLP");
  const std::string helpName = help.substr(help.find_last_of('/') + 1);
  struct stat shared {
  }, original{}, testFolder{};
  ASSERT_EQ(::stat(help.c_str(), &shared), 0);
  ASSERT_EQ(::stat((built + helpName).c_str(), &original), 0);
  ASSERT_EQ(::stat(f.folder().c_str(), &testFolder), 0);
  // Folders on one file system share the file itself, not a copy.
  if (testFolder.st_dev == original.st_dev) {
    // On one device, equal inode numbers mean both names refer to the same file, a hard link
    // rather than a copy.
    EXPECT_EQ(shared.st_ino, original.st_ino) << "the help file is not shared with the built game";
  }

  // The atomic write renames a new file over the test folder's name, so the shared file the built
  // game holds keeps its bytes.
  ASSERT_TRUE(WriteFileAtomically(help, "rewritten by the game"));
  const std::string picture = f.path("IM0.BMP");
  // Removing the entry first means the rewrite creates a new file instead of writing into the
  // shared one.
  ASSERT_TRUE(QFile::remove(QString::fromStdString(picture)));
  QFile rewritten(QString::fromStdString(picture));
  ASSERT_TRUE(rewritten.open(QIODevice::WriteOnly));
  rewritten.write("not a picture");
  rewritten.close();

  EXPECT_EQ(ReadWholeFile(help).value_or(""), "rewritten by the game");
  // The test folder now reads the new text, yet the built folder shows no changed game file.
  EXPECT_TRUE(ChangedGameFiles(before, BuiltGameFolderState()).empty());
}

}  // namespace
}  // namespace lwk
