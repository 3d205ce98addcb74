// The tournament soak: a scripted angler plays every bundled lake at every
// play level on virtual time and checks the game's invariants after each of
// its actions. LWK_SOAK_DAYS sets the game days per lake and level (1 in the
// normal suite; scripts/soak.sh runs hundreds), LWK_SOAK_SEED the first seed.
// The angler also plays with the angler's logbook on and off from one seed;
// LWK_SOAK_LOGBOOK names a file to keep the log it wrote.

#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <iostream>

#include "logbook/Logbook.h"
#include "shell/Game.h"
#include "shell/Settings.h"
#include "soak/Angler.h"

namespace lwk {
namespace {

int EnvNumber(const char* name, int fallback) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') return fallback;
  return std::atoi(v);
}

TEST(Soak, EveryLakeAndLevelKeepsTheGamesInvariants) {
  const int days = std::max(1, EnvNumber("LWK_SOAK_DAYS", 1));
  const auto firstSeed = static_cast<std::uint32_t>(EnvNumber("LWK_SOAK_SEED", 1));
  const auto start = std::chrono::steady_clock::now();
  SoakFigures all;
  std::uint32_t seed = firstSeed;
  for (const char* lake : {"CedarFork.LAK", "GraniteLake.LAK", "Sawgrass.LAK"}) {
    for (int level : {Practice, Novice, Intermediate, Professional}) {
      Angler angler(lake, level, seed++);
      const std::string failure = angler.play(days);
      EXPECT_EQ(failure, "");
      all.add(angler.figures());
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << "soak: " << all.days << " game days, " << all.tournaments << " tournaments ended, " << all.actions
            << " actions, " << all.casts << " casts, " << all.strikes << " strikes, " << all.fishLanded
            << " fish landed, " << all.weighIns << " weigh-ins at the flag, " << all.saves << " saves, " << all.loads
            << " loads, " << seconds << " s wall time (seeds " << firstSeed << ".." << seed - 1 << ")\n";
  EXPECT_GE(all.days, 12 * days);
}

// What a game came to: the soak's figures, the standings and the next draws
// of the game's generator.
std::vector<double> Outcome(Angler& a) {
  const SoakFigures& f = a.figures();
  std::vector<double> v{double(f.days),    double(f.tournaments), double(f.actions), double(f.casts),
                        double(f.strikes), double(f.fishLanded),  double(f.weighIns)};
  for (const AnglerEntry& e : a.game().tour.TournamentField) v.push_back(e.total());
  for (int i = 0; i < 8; ++i) v.push_back(a.game().Random(1 << 30));
  return v;
}

TEST(Soak, TheLogbookChangesNoFishDrawOrResult) {
  const int days = std::max(1, EnvNumber("LWK_SOAK_DAYS", 1));
  const auto seed = static_cast<std::uint32_t>(EnvNumber("LWK_SOAK_SEED", 1)) + 1000;
  QTemporaryDir dir;
  const char* keep = std::getenv("LWK_SOAK_LOGBOOK");
  const std::string path = keep && *keep ? keep : dir.path().toStdString() + "/" + kLogbookFileName;
  std::vector<double> outcome[2];
  for (int withLog : {0, 1}) {
    for (int level : {Novice, Professional}) {
      Angler angler("CedarFork.LAK", level, seed + static_cast<std::uint32_t>(level));
      std::string message;
      std::unique_ptr<Logbook> log;
      if (withLog) {
        log = Logbook::Open(path, &message);
        ASSERT_TRUE(log) << message;
        angler.game().listener = log.get();
      }
      EXPECT_EQ(angler.play(days), "");
      angler.game().listener = nullptr;
      if (log) {
        EXPECT_FALSE(log->failed());
      }
      for (double x : Outcome(angler)) outcome[withLog].push_back(x);
    }
  }
  EXPECT_EQ(outcome[0], outcome[1]);
  QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "soak-reader");
  db.setDatabaseName(QString::fromStdString(path));
  ASSERT_TRUE(db.open());
  QSqlQuery q(db);
  ASSERT_TRUE(q.exec("SELECT count(*), count(reason), sum(outcome = 8) FROM casts") && q.next());
  EXPECT_GT(q.value(0).toInt(), 0);
  EXPECT_GT(q.value(1).toInt(), 0);  // the Novice's reasons are kept
  std::cout << "soak logbook: " << q.value(0).toInt() << " casts, " << q.value(2).toInt() << " landed, in " << path
            << "\n";
  q = QSqlQuery();
  db.close();
  db = QSqlDatabase();
  QSqlDatabase::removeDatabase("soak-reader");
}

}  // namespace
}  // namespace lwk
