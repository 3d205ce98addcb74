// The Logbook window over a long log: 100,000 casts on three lakes in forty
// tournaments, made once with the game's own tables. The window opening (the
// reader, the filters' choices, the counts, the bests and the first rows of
// the table, shown and painted), a sort and a filter of the table, and the
// pattern charts redrawn for each grouping in turn (the SQL and the paint).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

#include "logbook/LogbookSchema.h"
#include "logbook/qt/LogbookTable.h"
#include "logbook/qt/TLogbook.h"
#include "shell/Game.h"
#include "support/TestPort.h"

namespace {

// Spread evenly over 40 tournaments, this gives 2500 casts each.
constexpr int kCasts = 100000;

// The log, made on first use and kept for every benchmark of the run.
const QString& LongLog() {
  // Both statics are built on the first call and kept until the process ends. The directory, and
  // the file in it, therefore last for every benchmark of the run, and the fill lambda runs only
  // once.
  static QTemporaryDir dir;
  static const QString path = [] {
    const QString file = dir.filePath("logbook.sqlite");
    {
      QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "lwk-bench-fill");
      db.setDatabaseName(file);
      db.open();
      QSqlQuery q(db);
      // The write-ahead journal is set before the schema exists. finish() frees the query before
      // it is reused for CREATE and INSERT.
      q.exec("PRAGMA journal_mode=WAL");
      q.finish();
      QString error;
      // The tables come from the game's own schema function. If it fails, the run stops with the
      // error text.
      if (!lwk::CreateLogbookSchema(db, &error)) qFatal("%s", qPrintable(error));
      db.transaction();
      const char* lakes[] = {"Cedar Fork Reservoir", "Granite Lake", "Sawgrass Marsh"};
      // Tournament t takes lake t % 3, a checksum string per lake, and level t % 4. The casts
      // below refer to these rows as ids 1 to 40.
      q.prepare("INSERT INTO tournaments(lake, lake_checksum, level, angler, started) VALUES(?, ?, ?, 'Casey', ?)");
      for (int t = 0; t < 40; ++t) {
        q.addBindValue(lakes[t % 3]);
        q.addBindValue(QString("SUM%1").arg(t % 3));
        q.addBindValue(t % 4);
        q.addBindValue(QString("2026-%1-01T09:00:00").arg(1 + t % 12, 2, 10, QChar('0')));
        q.exec();
      }
      const char* categories[] = {"Plastic Worms", "Crankbaits", "Spinnerbaits", "Topwater", "Jigs"};
      QRandomGenerator random(20261213);
      q.prepare(
          "INSERT INTO casts(tournament, day, clock, logged, rod, drawer, bait, colour, retrieve, rod_name, category, "
          "bait_name, colour_name, cell_col, cell_row, tile, cover, depth, air_temp, water_temp, sky, wind_speed, "
          "wind_dir, clarity, formula, outcome, struck, species, weight, fate, reason) "
          "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, 'Rod', ?, 'Bait', 'Colour', ?, ?, 0, ?, ?, 70, ?, ?, 5, 2, ?, 0, ?, ?, ?, "
          "?, ?, ?)");
      // Casts fill the tournaments in order: t = i / 2500. Within a tournament, day is 1 +
      // inTournament * 3 / 2500, and the clock steps through blocks of 833. For example,
      // inTournament 1000 gives day 2 and clock 167 * 28800 / 833 = 5773.
      for (int i = 0; i < kCasts; ++i) {
        const int perTournament = kCasts / 40;
        const int t = i / perTournament;
        const int inTournament = i % perTournament;
        const int day = 1 + inTournament * 3 / perTournament;
        const int clock = (inTournament % (perTournament / 3)) * 28800 / (perTournament / 3);
        const int drawer = static_cast<int>(random.bounded(5));
        const int roll = static_cast<int>(random.bounded(100));
        // A roll of 0 to 99 picks the outcome: 80 give 0, then 3, 2, 2, 5, 2 and 1 give outcomes 1
        // to 6, and the last 5 give 8. Outcome 7 is never drawn.
        const int outcome = roll < 80   ? 0
                            : roll < 83 ? 1
                            : roll < 85 ? 2
                            : roll < 87 ? 3
                            : roll < 92 ? 4
                            : roll < 94 ? 5
                            : roll < 95 ? 6
                                        : 8;
        const bool landed = outcome == 8;
        // The values are bound in placeholder order, drawn from the fixed-seed generator, so every
        // run makes the same log. Struck is set for outcomes 4 and above, and the reason only for
        // outcome 0.
        for (const QVariant& v : {QVariant(t + 1),
                                  QVariant(day),
                                  QVariant(clock),
                                  QVariant(QString("2026-01-01T10:00:00")),
                                  QVariant(1 + static_cast<int>(random.bounded(6))),
                                  QVariant(drawer),
                                  QVariant(static_cast<int>(random.bounded(8))),
                                  QVariant(static_cast<int>(random.bounded(10))),
                                  QVariant(static_cast<int>(random.bounded(5))),
                                  QVariant(categories[drawer]),
                                  QVariant(static_cast<int>(random.bounded(200))),
                                  QVariant(static_cast<int>(random.bounded(200))),
                                  QVariant(static_cast<int>(random.bounded(2))),
                                  QVariant(static_cast<int>(random.bounded(30))),
                                  QVariant(55 + static_cast<int>(random.bounded(25))),
                                  QVariant(static_cast<int>(random.bounded(4))),
                                  QVariant(static_cast<int>(random.bounded(3))),
                                  QVariant(outcome),
                                  QVariant(outcome >= 4 ? 1 : 0),
                                  landed ? QVariant(static_cast<int>(random.bounded(4))) : QVariant(),
                                  landed ? QVariant(0.5 + random.bounded(8.0)) : QVariant(),
                                  landed ? QVariant(3) : QVariant(),
                                  outcome == 0 ? QVariant(static_cast<int>(random.bounded(8))) : QVariant()})
          q.addBindValue(v);
        // Any failed insert stops the run, so a benchmark never measures a partly filled log.
        if (!q.exec()) qFatal("%s", qPrintable(q.lastError().text()));
      }
      db.commit();
      db.close();
    }
    // The connection is removed after the db handle has gone out of scope, as Qt requires.
    QSqlDatabase::removeDatabase("lwk-bench-fill");
    return file;
  }();
  return path;
}

// Each iteration builds a new window and pays for reading, showing, repainting and processing its
// pending events. A failed open skips the benchmark and leaves the loop.
void BM_LogbookWindowOpensOn100000Casts(benchmark::State& state) {
  const QString& path = LongLog();
  lwk::TestPort port;
  lwk::Game game(port);
  for (auto _ : state) {
    lwk::TLogbook w(game, path, nullptr);
    if (!w.ok()) {
      state.SkipWithError(w.error().toStdString().c_str());
      break;
    }
    w.show();
    w.repaint();
    QApplication::processEvents();
    benchmark::DoNotOptimize(w.model()->rowCount());
  }
}
BENCHMARK(BM_LogbookWindowOpensOn100000Casts)->Unit(benchmark::kMillisecond);

// The sort alternates between descending and ascending, so every iteration really reorders the
// rows.
void BM_LogbookTableSortsByWeight(benchmark::State& state) {
  lwk::TestPort port;
  lwk::Game game(port);
  lwk::TLogbook w(game, LongLog(), nullptr);
  w.show();
  QApplication::processEvents();
  bool down = true;
  for (auto _ : state) {
    w.table()->sortByColumn(lwk::LogbookTableModel::Weight, down ? Qt::DescendingOrder : Qt::AscendingOrder);
    w.table()->viewport()->repaint();
    down = !down;
  }
}
BENCHMARK(BM_LogbookTableSortsByWeight)->Unit(benchmark::kMillisecond);

void BM_LogbookTableFiltersLandedFishOnALake(benchmark::State& state) {
  lwk::TestPort port;
  lwk::Game game(port);
  lwk::TLogbook w(game, LongLog(), nullptr);
  w.show();
  QApplication::processEvents();
  // The outcome filter is set once, before timing. The loop then moves the lake choice through
  // indexes 1, 2, 3, 1 and so on, never visiting index 0.
  w.outcomeBox()->setCurrentIndex(w.outcomeBox()->findText("Fish landed"));
  int lake = 1;
  for (auto _ : state) {
    w.lakeBox()->setCurrentIndex(lake);
    w.table()->viewport()->repaint();
    lake = lake % 3 + 1;
  }
}
BENCHMARK(BM_LogbookTableFiltersLandedFishOnALake)->Unit(benchmark::kMillisecond);

void BM_LogbookChartsRedraw(benchmark::State& state) {
  lwk::TestPort port;
  lwk::Game game(port);
  lwk::TLogbook w(game, LongLog(), nullptr);
  w.resize(1100, 700);
  w.show();
  // Tab 1 is made current and events are processed before timing, so the charts are on screen when
  // the grouping changes.
  w.tabs()->setCurrentIndex(1);
  QApplication::processEvents();
  int grouping = 0;
  for (auto _ : state) {
    // The grouping starts at 1 and wraps at the box's count, so every change of index triggers a
    // redraw.
    grouping = (grouping + 1) % w.groupingBox()->count();
    w.groupingBox()->setCurrentIndex(grouping);  // redraws both charts
    w.strikesChart()->viewport()->repaint();
    w.bassChart()->viewport()->repaint();
  }
}
BENCHMARK(BM_LogbookChartsRedraw)->Unit(benchmark::kMillisecond);

// The SQL alone: the figures of one grouping over the whole log.
void BM_LogbookPatternQuery(benchmark::State& state) {
  // A reader with no window, so only the queries are timed. The grouping cycles the same way as
  // the charts above, with an empty filter.
  const lwk::LogbookReader reader(LongLog());
  int grouping = 0;
  for (auto _ : state) {
    grouping = (grouping + 1) % lwk::kPatternGroupings;
    benchmark::DoNotOptimize(
        lwk::PatternGroups(reader.db(), static_cast<lwk::PatternGrouping>(grouping), lwk::LogbookFilter{}));
  }
}
BENCHMARK(BM_LogbookPatternQuery)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Set before QApplication is made, so the widgets need no display. main is written out because
  // the widgets need a QApplication before any benchmark runs.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
