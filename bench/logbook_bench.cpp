// Logging one cast into the angler's logbook, the way play does it: one
// transaction in the main thread, into a log that already holds 100,000
// casts. "p99_ms" and "max_ms" are the slow end of the single writes, the
// longest the window could wait on the log (on a shared machine the slowest
// include time the process was not running at all).

#include <benchmark/benchmark.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <vector>

#include "logbook/Logbook.h"

namespace lwk {
namespace {

// The number of rows the log holds before the first timed write.
constexpr int kCastsBefore = 100000;

// Builds a cast event from i alone, so any index always gives the same event. Every ninth cast is
// landed. For example, i = 9 gives day 1, clock 333, rod 9, drawer 2, cell 9,0, tile 0 with no
// cover, depth 12, and a landed fish of species 0 weighing 1.9.
CastEvent Cast(int i) {
  CastEvent e;
  e.session = {"Cedar Fork", "0123abcd", 1, "Bench"};
  e.day = 1 + i % 3;
  e.clock = (i * 37) % 28800;
  e.rod = i % 16;
  e.drawer = i % 7;
  e.bait = i % 20;
  e.colour = i % 12;
  e.retrieve = i % 5;
  e.rodName = "Baitcasting, 6 foot, Medium Action, 14lb Line";
  e.category = "Crankbaits & Hard Jerkbaits";
  e.baitName = "Deep Diver";
  e.colourName = "Firetiger";
  e.cellCol = i % 32;
  e.cellRow = (i / 32) % 32;
  e.tile = i % 3 == 0 ? 0 : 110;
  e.cover = e.tile != 0;
  e.depth = 3 + i % 20;
  if (i % 9 == 0) {
    e.outcome = CastOutcome::Landed;
    e.struck = true;
    e.species = i % 3;
    e.weight = 1.0 + (i % 50) * 0.1;
    e.fate = CatchFate::IntoLiveWell;
  } else {
    // Casts that are not landed cycle through eight no-strike reasons, from i % 8.
    e.reason = static_cast<NoStrikeReason>(i % 8);
  }
  return e;
}

void BM_LogOneCastInto100kLog(benchmark::State& state) {
  QTemporaryDir dir;
  const std::string path = dir.path().toStdString() + "/" + kLogbookFileName;
  std::string message;
  // The game's own Open makes the file and its tables. On failure the benchmark is skipped with
  // the message it gives.
  auto log = Logbook::Open(path, &message);
  if (!log) {
    state.SkipWithError(message.c_str());
    return;
  }
  {
    // The 100,000 earlier casts in one go (not measured).
    QSqlDatabase fill = QSqlDatabase::addDatabase("QSQLITE", "fill");
    fill.setDatabaseName(QString::fromStdString(path));
    fill.open();
    fill.transaction();
    QSqlQuery q(fill);
    // One tournament row. Every filled cast names tournament 1, the first row's id in the new
    // table.
    q.exec("INSERT INTO tournaments(lake, lake_checksum, level, angler, started) VALUES('x', 'y', 1, 'z', 'now')");
    q.prepare(
        "INSERT INTO casts(tournament, day, clock, logged, rod, drawer, bait, colour, retrieve, rod_name, category, "
        "bait_name, colour_name, cell_col, cell_row, tile, cover, depth, air_temp, water_temp, sky, wind_speed, "
        "wind_dir, clarity, formula, outcome, struck, species, weight, fate, reason) VALUES(1, ?, ?, 'now', ?, ?, ?, "
        "?, ?, 'rod', 'cat', 'bait', 'col', ?, ?, ?, ?, ?, 70, 65, 0, 5, 0, 0, 0, ?, ?, ?, ?, ?, ?)");
    for (int i = 0; i < kCastsBefore; ++i) {
      const CastEvent e = Cast(i);
      const bool landed = e.outcome == CastOutcome::Landed;
      // The values are bound in the order of the ? placeholders. Species, weight and fate are NULL
      // unless the cast was landed, and the reason is NULL when it was.
      for (const QVariant& v :
           {QVariant(e.day), QVariant(e.clock), QVariant(e.rod), QVariant(e.drawer), QVariant(e.bait),
            QVariant(e.colour), QVariant(e.retrieve), QVariant(e.cellCol), QVariant(e.cellRow), QVariant(e.tile),
            QVariant(e.cover ? 1 : 0), QVariant(e.depth), QVariant(static_cast<int>(e.outcome)),
            QVariant(e.struck ? 1 : 0), landed ? QVariant(e.species) : QVariant(),
            landed ? QVariant(e.weight) : QVariant(), landed ? QVariant(3) : QVariant(),
            landed ? QVariant() : QVariant(static_cast<int>(e.reason))})
        q.addBindValue(v);
      q.exec();
    }
    fill.commit();
    fill.close();
  }
  // The connection is removed only after its QSqlDatabase handle has left scope, as Qt requires.
  QSqlDatabase::removeDatabase("fill");
  std::vector<double> ms;
  // Indexes go on from 100,000, so the timed casts follow the filled ones rather than repeating
  // them.
  int i = kCastsBefore;
  for (auto _ : state) {
    const CastEvent e = Cast(i++);
    // Only CastMade is timed. Building the event stays outside the measured span, which
    // SetIterationTime reports because of UseManualTime.
    const auto start = std::chrono::steady_clock::now();
    log->CastMade(e);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(s);
    ms.push_back(s * 1000);
  }
  // Failures are checked once, after all writes, so the check does not sit inside the timed loop.
  if (log->failed()) state.SkipWithError("a write failed");
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  // With the fixed 2000 iterations, p50 is the 1001st fastest write (ms[1000]), p99 is ms[1980]
  // and max is ms[1999].
  state.counters["p50_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
  state.counters["max_ms"] = ms.back();
}
// A fixed iteration count keeps the percentiles over the same number of writes on every run.
BENCHMARK(BM_LogOneCastInto100kLog)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
}  // namespace lwk
