// The angler's logbook file: created with its tables and version, one row per
// cast with its codes, a new tournament when the days begin again; and the
// files it cannot use, each refused with one clear message and left as it was
// while the game plays on without the log.

#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include "logbook/Logbook.h"
#include "shell/Game.h"
#include "support/TestPort.h"

namespace lwk {
namespace {

QByteArray Bytes(const std::string& path) {
  QFile f(QString::fromStdString(path));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads the log through a connection of its own, as the Logbook window does.
struct Reader {
  QString name;
  QSqlDatabase db;
  explicit Reader(const std::string& path, const char* id = "reader") : name(id) {
    db = QSqlDatabase::addDatabase("QSQLITE", name);
    db.setDatabaseName(QString::fromStdString(path));
    db.open();
  }
  ~Reader() {
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
  }
  QVariant value(const QString& sql) {
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next()) return QVariant(QStringLiteral("error: ") + sql);
    return q.value(0);
  }
};

CastEvent SampleCast(int day, CastOutcome outcome) {
  CastEvent e;
  e.session = {"Cedar Fork", "abc123", 1, "Pat"};
  e.day = day;
  e.clock = 3700;
  e.rod = 3;
  e.drawer = 0;
  e.bait = 5;
  e.colour = 2;
  e.retrieve = 2;
  e.rodName = "Baitcasting";
  e.category = "Crankbaits & Hard Jerkbaits";
  e.baitName = "Deep Diver";
  e.colourName = "Chartreuse";
  e.cellCol = 12;
  e.cellRow = 30;
  e.tile = 110;
  e.cover = true;
  e.depth = 8;
  e.outcome = outcome;
  if (outcome == CastOutcome::Landed) {
    e.struck = true;
    e.species = 1;
    e.weight = 3.25;
    e.fate = CatchFate::IntoLiveWell;
  } else {
    e.reason = NoStrikeReason::WrongRetrieve;
  }
  return e;
}

struct LogbookFile : ::testing::Test {
  QTemporaryDir dir;
  std::string path() const { return dir.path().toStdString() + "/" + kLogbookFileName; }
};

TEST_F(LogbookFile, ANewLogKeepsEveryCastWithItsCodesAndNullsWhereNothingApplies) {
  std::string message;
  {
    auto log = Logbook::Open(path(), &message);
    ASSERT_TRUE(log) << message;
    log->CastMade(SampleCast(1, CastOutcome::NoStrike));
    log->CastMade(SampleCast(1, CastOutcome::Landed));
    log->WeighedIn({{"Cedar Fork", "abc123", 1, "Pat"}, 1, 1, 3.25, 0, 12});
    log->RecordSet({{"Cedar Fork", "abc123", 1, "Pat"}, RecordKind::BigFish, 3.25, 1});
    log->CastMade(SampleCast(2, CastOutcome::NoStrike));
    log->CastMade(SampleCast(1, CastOutcome::NoStrike));  // day one again: a new tournament
    EXPECT_FALSE(log->failed());
  }
  // Opened again (nothing migrates), then read as the window reads it.
  ASSERT_TRUE(Logbook::Open(path(), &message)) << message;
  Reader r(path());
  EXPECT_EQ(r.value("PRAGMA user_version").toInt(), 1);
  EXPECT_EQ(r.value("PRAGMA journal_mode").toString(), "wal");
  EXPECT_EQ(r.value("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name LIKE 'casts_by_%'").toInt(), 3);
  EXPECT_EQ(r.value("SELECT count(*) FROM tournaments").toInt(), 2);
  EXPECT_EQ(
      r.value("SELECT lake || '/' || lake_checksum || '/' || level || '/' || angler FROM tournaments WHERE id = 1")
          .toString(),
      "Cedar Fork/abc123/1/Pat");
  EXPECT_EQ(r.value("SELECT group_concat(tournament || ':' || day, ' ') FROM casts").toString(), "1:1 1:1 1:2 2:1");
  EXPECT_EQ(r.value("SELECT clock || ' ' || retrieve || ' ' || cell_col || ',' || cell_row || ' ' || tile || ' ' || "
                    "cover || ' ' || depth || ' ' || category FROM casts WHERE id = 1")
                .toString(),
            "3700 2 12,30 110 1 8 Crankbaits & Hard Jerkbaits");
  EXPECT_EQ(r.value("SELECT outcome || ' ' || reason || ' ' || quote(species) || ' ' || quote(fate) FROM casts "
                    "WHERE id = 1")
                .toString(),
            "0 3 NULL NULL");
  EXPECT_EQ(r.value("SELECT outcome || ' ' || struck || ' ' || species || ' ' || weight || ' ' || fate || ' ' || "
                    "quote(reason) FROM casts WHERE id = 2")
                .toString(),
            "8 1 1 3.25 3 NULL");
  EXPECT_EQ(r.value("SELECT day || ' ' || fish || ' ' || weight || ' ' || place FROM weighins").toString(),
            "1 1 3.25 12");
  EXPECT_EQ(r.value("SELECT kind || ' ' || species || ' ' || tournament FROM records").toString(), "0 1 1");
}

// Each file the log cannot use: one message naming why, the file as it was.
TEST_F(LogbookFile, FilesThatCannotServeAsTheLogAreRefusedAndLeftAsTheyWere) {
  const struct {
    const char* name;
    std::function<void(const std::string&)> make;
    const char* why;
  } cases[] = {
      {"garbage bytes",
       [](const std::string& p) {
         QFile f(QString::fromStdString(p));
         f.open(QIODevice::WriteOnly);
         f.write(QByteArray(5000, '\x5a').prepend("LWK garbage, no database"));
       },
       "it is not a logbook file"},
      {"newer version",
       [](const std::string& p) {
         Reader w(p, "writer");
         QSqlQuery(w.db).exec("CREATE TABLE casts(id INTEGER)");
         QSqlQuery(w.db).exec("PRAGMA user_version = 2");
       },
       "it was written by a newer version of the game"},
      {"another program's database",
       [](const std::string& p) {
         Reader w(p, "writer");
         QSqlQuery(w.db).exec("CREATE TABLE addresses(name TEXT)");
       },
       "it is not a logbook file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(QString::fromStdString(path()));
    c.make(path());
    const QByteArray before = Bytes(path());
    std::string message;
    EXPECT_FALSE(Logbook::Open(path(), &message));
    EXPECT_NE(message.find(c.why), std::string::npos) << message;
    EXPECT_NE(message.find("The game plays on without the logbook"), std::string::npos);
    EXPECT_EQ(Bytes(path()), before);
  }
}

TEST_F(LogbookFile, ALogAnotherProgramHoldsIsRefusedAtOpenAndInPlay) {
  std::string message;
  ASSERT_TRUE(Logbook::Open(path(), &message)) << message;
  {
    // Held exclusively before the game opens it.
    Reader other(path(), "other");
    ASSERT_TRUE(QSqlQuery(other.db).exec("BEGIN EXCLUSIVE"));
    EXPECT_FALSE(Logbook::Open(path(), &message));
    EXPECT_NE(message.find("another program is using it"), std::string::npos) << message;
    QSqlQuery(other.db).exec("ROLLBACK");
  }
  // Taken while the game plays: the failing cast gives one message, and
  // the log stops writing.
  auto log = Logbook::Open(path(), &message);
  ASSERT_TRUE(log) << message;
  std::vector<std::string> said;
  log->onFailure = [&](const std::string& m) { said.push_back(m); };
  Reader other(path(), "other");
  ASSERT_TRUE(QSqlQuery(other.db).exec("BEGIN EXCLUSIVE"));
  log->CastMade(SampleCast(1, CastOutcome::NoStrike));
  log->CastMade(SampleCast(1, CastOutcome::NoStrike));
  QSqlQuery(other.db).exec("ROLLBACK");
  log->CastMade(SampleCast(1, CastOutcome::NoStrike));
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find("another program is using it"), std::string::npos) << said[0];
  EXPECT_TRUE(log->failed());
  EXPECT_EQ(other.value("SELECT count(*) FROM casts").toInt(), 0);
}

// The game's own composition: a broken file, a player's folder that cannot
// hold the log, or a read-only one gives one message at start-up; the game
// has no listener and its files stay as they were.
TEST_F(LogbookFile, TheGamePlaysOnWithoutTheLogWhenItsFileCannotBeUsed) {
  enum Kind { BrokenFile, FolderIsAFile, ReadOnlyFolder };
  for (Kind kind : {BrokenFile, FolderIsAFile, ReadOnlyFolder}) {
    SCOPED_TRACE(kind);
    QTemporaryDir folder;
    const std::string base = folder.path().toStdString() + "/";
    QFile records(QString::fromStdString(base + "BIGFISH.DAT"));
    ASSERT_TRUE(records.open(QIODevice::WriteOnly));
    records.write("records of the angler");
    records.close();
    std::string playerFolder = base;
    if (kind == BrokenFile) {
      QFile broken(QString::fromStdString(base + kLogbookFileName));
      ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
      broken.write(QByteArray(3000, '\x01'));
    } else if (kind == FolderIsAFile) {
      playerFolder = base + "BIGFISH.DAT/";
    } else {
      QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
      // The superuser writes anywhere: no read-only folder to try.
      if (QFileInfo(folder.path()).isWritable()) continue;
    }
    const QByteArray logBefore = Bytes(base + kLogbookFileName);
    TestPort port;
    Game g(port);
    port.game = &g;
    g.DataFolder = playerFolder;
    auto log = AttachLogbook(g);
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(log);
    EXPECT_EQ(g.listener, nullptr);
    ASSERT_EQ(port.boxes.size(), 1u);
    EXPECT_NE(port.boxes[0].text.find("The angler's logbook"), std::string::npos);
    EXPECT_EQ(Bytes(base + "BIGFISH.DAT"), QByteArray("records of the angler"));
    EXPECT_EQ(Bytes(base + kLogbookFileName), logBefore);
    EXPECT_FALSE(g.timerEnabled(TimerId::Main));
  }
}

}  // namespace
}  // namespace lwk
