// The Logbook window on the real widgets over a small log made with the
// game's own tables: the files it refuses, the table's filters and sorts,
// the personal bests, the pattern charts' figures, the CSV export read back,
// the help menu's item, and the catch layer on the lake map.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGraphicsSimpleTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>

#include "flow/OpenLake.h"
#include "lake/LakeMap.h"
#include "lake/qt/TLakeMap.h"
#include "logbook/qt/LogbookControls.h"
#include "logbook/qt/LogbookData.h"
#include "logbook/qt/LogbookFixture.h"
#include "logbook/qt/LogbookTable.h"
#include "logbook/qt/TLogbook.h"
#include "shell/qt/GameApp.h"
#include "shell/qt/TForm1.h"
#include "support/MainWindowFixture.h"

namespace lwk {
namespace {

// A regular file's bytes (a FIFO is never opened: that would wait for a writer).
QByteArray Bytes(const QString& path) {
  if (!QFileInfo(path).isFile() || QFileInfo(path).isSymLink()) return {};
  struct stat st {};
  if (stat(path.toLocal8Bit().constData(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The rows of a CSV text, its quoted fields read back.
std::vector<QStringList> ParseCsv(const QByteArray& bytes) {
  const QString text = QString::fromUtf8(bytes);
  std::vector<QStringList> rows;
  QStringList row;
  QString field;
  bool quoted = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar ch = text[i];
    if (quoted) {
      if (ch != '"')
        field += ch;
      else if (i + 1 < text.size() && text[i + 1] == '"')
        field += text[++i];
      else
        quoted = false;
    } else if (ch == '"') {
      quoted = true;
    } else if (ch == ',') {
      row << field;
      field.clear();
    } else if (ch == '\n') {
      row << field;
      field.clear();
      rows.push_back(row);
      row.clear();
    } else if (ch != '\r') {
      field += ch;
    }
  }
  return rows;
}

const QString kCedar = "Cedar Fork";
const QString kPike = "Pike \"Point\", North";  // a comma and quotes for the CSV

// Ten casts on two lakes: five fish landed (three of them bass over a pound,
// one short, one drum), seven strikes, four retrieves, open water and cover.
void FillFixtureLog(LogbookFile& log, const QString& cedarChecksum = "CF1") {
  const qint64 cedar = log.addTournament(kCedar, cedarChecksum, 1, "Casey");
  const qint64 pike = log.addTournament(kPike, "PP2", 0, "=SUM(A1)");
  const QString worms = "Plastic Worms", cranks = "Crankbaits", spinners = "Spinnerbaits";
  auto cast = [&](qint64 t, int day, int clock, int retrieve, int drawer, const QString& category, int cover, int depth,
                  int outcome) {
    FixtureCast c;
    c.tournament = t;
    c.day = day;
    c.clock = clock;
    c.retrieve = retrieve;
    c.drawer = drawer;
    c.category = category;
    c.cover = cover;
    c.depth = depth;
    c.outcome = outcome;
    return c;
  };
  auto landed = [](FixtureCast c, int species, double weight, int fate, int col, int row) {
    c.species = species;
    c.weight = weight;
    c.fate = fate;
    c.col = col;
    c.row = row;
    return c;
  };
  FixtureCast c1 = cast(cedar, 1, 0, 0, 0, worms, 0, 3, 0);
  c1.reason = 1;
  log.addCast(c1);
  log.addCast(landed(cast(cedar, 1, 300, 0, 0, worms, 1, 7, 8), 0, 3.25, 3, 40, 50));
  log.addCast(cast(cedar, 1, 900, 2, 1, cranks, 0, 12, 4));
  log.addCast(landed(cast(cedar, 1, 2400, 2, 1, cranks, 0, 12, 8), 1, 5.5, 3, 40, 50));
  FixtureCast c5 = cast(cedar, 1, 2500, 2, 1, cranks, 1, 22, 0);
  c5.reason = 3;
  log.addCast(c5);
  FixtureCast c6 = landed(cast(cedar, 2, 100, 1, 0, worms, 1, 4, 8), 7, 2.0, 0, 60, 70);
  c6.sky = 1;
  log.addCast(c6);
  FixtureCast c7 = cast(cedar, 2, 400, 1, 0, worms, 0, 9, 2);
  c7.sky = 1;
  log.addCast(c7);
  log.addCast(landed(cast(pike, 1, 0, 0, 0, worms, 0, 5, 8), 0, 1.1, 1, 5, 5));
  log.addCast(cast(pike, 1, 200, 0, 0, worms, 0, 5, 6));
  log.addCast(landed(cast(pike, 1, 500, 3, 2, spinners, 1, 16, 8), 0, 6.75, 3, 6, 6));
}

struct LogbookWindow : ::testing::Test {
  GameFixture f{false};
  QString path;
  void SetUp() override {
    g().GameFolder = f.folder();  // the player's folder
    path = QString::fromStdString(f.path("logbook.sqlite"));
    ASSERT_EQ(LogbookFilePath(g()), path);
  }
  Game& g() { return *f.game; }
};

// A log the window cannot read leaves it closed with one message, and the
// file exactly as it was (none is created where there was none).
TEST_F(LogbookWindow, AFileThatIsNoReadableLogGivesOneMessageAndStaysAsItWas) {
  const auto startsWith = [](const QString& text, const char* start) { return text.startsWith(start); };
  const struct {
    const char* name;
    std::function<void()> make;
    const char* message;
  } cases[] = {
      {"missing", [] {}, "No cast has been logged yet."},
      {"a folder", [&] { QDir().mkpath(path); }, "ERROR: Unable to read the logbook file"},
      {"a FIFO", [&] { ASSERT_EQ(mkfifo(path.toLocal8Bit().constData(), 0600), 0); },
       "ERROR: Unable to read the logbook file"},
      {"not a database",
       [&] {
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         file.write(QByteArray("These are no casts, just words.\n").repeated(200));
       },
       "ERROR: Unable to read the logbook file"},
      {"an empty file",
       [&] {
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
       },
       "ERROR: Unable to read the logbook file"},
      {"from a newer version",
       [&] {
         LogbookFile log(path, false);
         log.exec("PRAGMA user_version = 2");
       },
       "The logbook "},
      {"a database of something else",
       [&] {
         LogbookFile log(path, false);
         log.exec("DROP TABLE casts");
         log.exec("CREATE TABLE casts(id INTEGER PRIMARY KEY, tournament INTEGER)");
       },
       "ERROR: Unable to read the logbook file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.make();
    const QByteArray before = Bytes(path);
    const bool existed = QFileInfo::exists(path);
    f.port.boxes.clear();
    AnglersLogbook1Click(g(), nullptr);
    ASSERT_EQ(f.port.texts().size(), 1u);
    EXPECT_TRUE(startsWith(QString::fromStdString(f.port.texts()[0]), c.message)) << f.port.texts()[0];
    EXPECT_FALSE(g().DialogUp);
    const QWidgetList windows = QApplication::topLevelWidgets();
    EXPECT_TRUE(std::none_of(windows.begin(), windows.end(), [](QWidget* w) { return qobject_cast<TLogbook*>(w); }));
    EXPECT_EQ(QFileInfo::exists(path), existed);
    EXPECT_EQ(Bytes(path), before);
    if (QFileInfo(path).isDir())
      QDir(path).removeRecursively();
    else
      QFile::remove(path);
  }
  EXPECT_TRUE(f.port.neverInterruptedWithTimer());
}

// Another program in the middle of writing the log: the window says so
// instead of waiting for it.
TEST_F(LogbookWindow, ALogLockedByAnotherWriterIsReportedNotWaitedFor) {
  LogbookFile log(path, false, "lwk-test-locker");
  FillFixtureLog(log);
  log.exec("BEGIN EXCLUSIVE");
  log.exec("UPDATE casts SET depth = depth + 1");
  const LogbookReader reader(path);
  EXPECT_FALSE(reader.ok());
  EXPECT_EQ(reader.error(), "The logbook is in use by another program.\rPlease try again later.");
  log.exec("ROLLBACK");
}

// At its first size, which never exceeds the screen, the window shows every
// caption whole, gives each label, tab and button an Alt key of its own, shows
// a catch's day, time, species, weight, outcome and fate without scrolling,
// and the personal bests whole.
TEST_F(LogbookWindow, OpensWithUniqueAltKeysAndTheKeyColumnsAndBestsInView) {
  LogbookFile log(path);
  FillFixtureLog(log);
  log.close();
  TLogbook w(g(), path, nullptr);
  ASSERT_TRUE(w.ok());
  w.show();
  QApplication::processEvents();
  const QSize screen = w.screen()->availableGeometry().size();
  EXPECT_LE(w.frameGeometry().width(), screen.width());
  EXPECT_LE(w.frameGeometry().height(), screen.height());

  auto altKey = [](const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
      if (text[i] == '&') {
        if (text[i + 1] != '&') return text[i + 1].toLower();
        ++i;
      }
    return QChar();
  };
  QStringList captions;
  for (QLabel* l : w.findChildren<QLabel*>()) captions << l->text();
  for (QAbstractButton* b : w.findChildren<QAbstractButton*>()) captions << b->text();
  for (int t = 0; t < w.tabs()->count(); ++t) captions << w.tabs()->tabText(t);
  QMap<QChar, QString> owner;
  for (const QString& caption : captions) {
    const QChar key = altKey(caption);
    if (key.isNull()) continue;
    EXPECT_FALSE(owner.contains(key)) << "Alt+" << QString(key).toStdString() << ": " << owner.value(key).toStdString()
                                      << " and " << caption.toStdString();
    owner.insert(key, caption);
  }
  EXPECT_GE(owner.size(), 10);

  for (int tab : {0, 1}) {
    w.tabs()->setCurrentIndex(tab);
    QApplication::processEvents();
    for (QLabel* l : w.findChildren<QLabel*>())
      if (l->isVisible()) {
        EXPECT_LE(l->sizeHint().width(), l->width()) << l->text().toStdString();
      }
  }
  w.tabs()->setCurrentIndex(0);
  QApplication::processEvents();
  int keyColumns = 0;
  for (int c = LogbookTableModel::Day; c <= LogbookTableModel::Fate; ++c) keyColumns += w.table()->columnWidth(c);
  EXPECT_LE(keyColumns, w.table()->viewport()->width());
  EXPECT_LE(w.bests()->horizontalHeader()->length(), w.bests()->viewport()->width());
  EXPECT_TRUE(w.grab().save(ScreenshotPath("logbook-first-size.png")));
  w.closeBtn()->click();
}

TEST_F(LogbookWindow, TheTableFiltersAndSortsInSqlAndShowsThePersonalBests) {
  LogbookFile log(path);  // left open, as the game's own log is while playing
  FillFixtureLog(log);
  TLogbook w(g(), path, nullptr);
  ASSERT_TRUE(w.ok()) << w.error().toStdString();
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.windowTitle(), "Angler's Logbook");
  LogbookTableModel* m = w.model();
  auto cell = [&](int row, int column) { return m->data(m->index(row, column)).toString(); };
  auto column = [&](int c) {
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r) out << cell(r, c);
    return out;
  };
  EXPECT_EQ(m->rowCount(), 10);
  EXPECT_EQ(w.summary()->text(), "10 casts, 7 strikes, 5 fish landed");
  // The newest cast first, its codes by their names.
  EXPECT_EQ(cell(0, LogbookTableModel::Lake), kPike);
  EXPECT_EQ(cell(0, LogbookTableModel::Retrieve), "Rippin");
  EXPECT_EQ(cell(0, LogbookTableModel::Water), "Cover");
  EXPECT_EQ(cell(0, LogbookTableModel::Outcome), "Landed");
  EXPECT_EQ(cell(0, LogbookTableModel::Species), "Largemouth");
  EXPECT_EQ(cell(0, LogbookTableModel::Weight), "6.75");
  EXPECT_EQ(cell(0, LogbookTableModel::Fate), "Into the livewell");
  EXPECT_EQ(cell(0, LogbookTableModel::Clock), "0:08");
  EXPECT_EQ(cell(9, LogbookTableModel::Reason), "No fish there");

  auto choose = [](QComboBox* box, const QString& text) {
    const int i = box->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    box->setCurrentIndex(i);
  };
  const struct {
    const char* lake;
    const char* show;
    const char* species;
    const char* retrieve;
    const char* category;
    int rows;
    const char* summary;
  } filters[] = {
      {"All lakes", "Fish landed", "Any species", "Any retrieve", "Any category", 5,
       "5 casts, 5 strikes, 5 fish landed"},
      {"All lakes", "Fish landed", "Largemouth", "Any retrieve", "Any category", 3,
       "3 casts, 3 strikes, 3 fish landed"},
      {"Cedar Fork", "Fish landed", "Largemouth", "Any retrieve", "Any category", 1, "1 cast, 1 strike, 1 fish landed"},
      {"Cedar Fork", "Every cast", "Any species", "Fast", "Any category", 3, "3 casts, 2 strikes, 1 fish landed"},
      {"All lakes", "Every strike", "Any species", "Any retrieve", "Any category", 7,
       "7 casts, 7 strikes, 5 fish landed"},
      {"All lakes", "Line broken", "Any species", "Any retrieve", "Any category", 1, "1 cast, 1 strike, 0 fish landed"},
      {"All lakes", "Every cast", "Any species", "Any retrieve", "Spinnerbaits", 1, "1 cast, 1 strike, 1 fish landed"},
      {"Pike \"Point\", North", "No strike", "Any species", "Any retrieve", "Any category", 0,
       "0 casts, 0 strikes, 0 fish landed"},
  };
  for (const auto& c : filters) {
    SCOPED_TRACE(std::string(c.lake) + " / " + c.show + " / " + c.species + " / " + c.retrieve + " / " + c.category);
    choose(w.lakeBox(), c.lake);
    choose(w.outcomeBox(), c.show);
    choose(w.speciesBox(), c.species);
    choose(w.retrieveBox(), c.retrieve);
    choose(w.categoryBox(), c.category);
    EXPECT_EQ(m->rowCount(), c.rows);
    EXPECT_EQ(w.summary()->text(), c.summary);
  }

  // Sorted by the header, in SQL: weights as numbers, ties in logging order.
  choose(w.lakeBox(), "All lakes");
  choose(w.outcomeBox(), "Fish landed");
  choose(w.speciesBox(), "Any species");
  choose(w.retrieveBox(), "Any retrieve");
  choose(w.categoryBox(), "Any category");
  w.table()->sortByColumn(LogbookTableModel::Weight, Qt::DescendingOrder);
  EXPECT_EQ(column(LogbookTableModel::Weight), (QStringList{"6.75", "5.50", "3.25", "2.00", "1.10"}));
  w.table()->sortByColumn(LogbookTableModel::Species, Qt::AscendingOrder);
  EXPECT_EQ(column(LogbookTableModel::Species),
            (QStringList{"Largemouth", "Largemouth", "Largemouth", "Smallmouth", "Drum"}));
  EXPECT_EQ(column(LogbookTableModel::Weight), (QStringList{"3.25", "1.10", "6.75", "5.50", "2.00"}));
  // The filter keeps the sort, and the sort the filter.
  choose(w.outcomeBox(), "Every cast");
  w.table()->sortByColumn(LogbookTableModel::Depth, Qt::DescendingOrder);
  EXPECT_EQ(column(LogbookTableModel::Depth).mid(0, 3), (QStringList{"22 ft", "16 ft", "12 ft"}));
  EXPECT_EQ(m->rowCount(), 10);

  // The personal bests: the heaviest of each species, wherever it was caught.
  QTableWidget* bests = w.bests();
  ASSERT_EQ(bests->rowCount(), 3);
  const QStringList expected[3] = {
      {"Largemouth", "6.75", kPike}, {"Smallmouth", "5.50", kCedar}, {"Drum", "2.00", kCedar}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(bests->item(r, c)->text(), expected[r][c]) << r << " " << c;

  w.table()->sortByColumn(LogbookTableModel::Logged, Qt::DescendingOrder);
  w.resize(1100, 640);
  QApplication::processEvents();
  EXPECT_TRUE(w.grab().save(ScreenshotPath("logbook-table.png")));
  w.closeBtn()->click();
  EXPECT_FALSE(w.isVisible());
}

// The chart's bars, computed by SQL: strikes per cast and bass per game hour,
// each cast taking the time to the next cast of its day, at most ten minutes.
TEST_F(LogbookWindow, ThePatternChartsShowStrikesPerCastAndBassPerHourByTheChosenGrouping) {
  LogbookFile log(path);
  FillFixtureLog(log);
  log.close();
  TLogbook w(g(), path, nullptr);
  ASSERT_TRUE(w.ok());
  w.show();
  w.tabs()->setCurrentIndex(1);
  QApplication::processEvents();
  // The bars and the groups' names from the top of the chart down.
  auto bars = [](QChartView* view) {
    std::vector<double> out;
    const auto series = view->chart()->series();
    if (series.size() != 1) return out;
    QBarSet* set = qobject_cast<QAbstractBarSeries*>(series[0])->barSets().value(0);
    for (int i = set ? set->count() - 1 : -1; i >= 0; --i) out.push_back(std::round(set->at(i) * 1000) / 1000);
    return out;
  };
  auto labels = [](QChartView* view) {
    const auto axes = view->chart()->axes(Qt::Vertical);
    QStringList out;
    if (!axes.isEmpty())
      for (const QString& l : qobject_cast<QBarCategoryAxis*>(axes[0])->categories()) out.prepend(l);
    return out;
  };
  // The values written beside the bars.
  auto values = [](QChartView* view) {
    QStringList out;
    for (QGraphicsItem* item : view->chart()->childItems())
      if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item)) out << text->text();
    return out;
  };
  auto group = [&](const char* name) { w.groupingBox()->setCurrentIndex(w.groupingBox()->findText(name)); };
  const struct {
    const char* grouping;
    const char* lake;
    QStringList labels;
    std::vector<double> strikesPerCast;
    std::vector<double> bassPerHour;
  } cases[] = {
      // Slow: 300 + 600 + 200 + 300 s, two bass; Medium: 300 + 600 s (the
      // day's last cast), a drum; Fast: 600 (capped) + 100 + 600 s, one bass;
      // Rippin: 600 s, one bass.
      {"Retrieve",
       "All lakes",
       {"Slow (4)", "Medium (2)", "Fast (3)", "Rippin (1)"},
       {0.75, 0.5, 0.667, 1.0},
       {5.143, 0.0, 2.769, 6.0}},
      {"Retrieve", "Cedar Fork", {"Slow (2)", "Medium (2)", "Fast (3)"}, {0.5, 0.5, 0.667}, {4.0, 0.0, 2.769}},
      {"Open water or cover", "All lakes", {"Open water (6)", "Cover (4)"}, {0.667, 0.75}, {3.429, 3.429}},
      {"Depth",
       "All lakes",
       {"0-4 ft (2)", "5-9 ft (4)", "10-14 ft (2)", "15-19 ft (1)", "20+ ft (1)"},
       {0.5, 0.75, 1.0, 1.0, 0.0},
       {0.0, 4.235, 5.143, 6.0, 0.0}},
      {"Bait category",
       "All lakes",
       {"Plastic Worms (6)", "Crankbaits (3)", "Spinnerbaits (1)"},
       {0.667, 0.667, 1.0},
       {3.13, 2.769, 6.0}},
      {"Sky", "All lakes", {"Sunny (8)", "Cloudy (2)"}, {0.75, 0.5}, {4.364, 0.0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.grouping) + " on " + c.lake);
    w.lakeBox()->setCurrentIndex(w.lakeBox()->findText(c.lake));
    group(c.grouping);
    QApplication::processEvents();
    EXPECT_EQ(labels(w.strikesChart()), c.labels);
    EXPECT_EQ(bars(w.strikesChart()), c.strikesPerCast);
    EXPECT_EQ(bars(w.bassChart()), c.bassPerHour);
    // Every value with two decimals, one per bar.
    for (QChartView* view : {w.strikesChart(), w.bassChart()}) {
      const QStringList shown = values(view);
      EXPECT_EQ(shown.size(), c.labels.size());
      for (const QString& v : shown)
        EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d\\d$").match(v).hasMatch()) << v.toStdString();
    }
    EXPECT_EQ(w.patternsSet()->text(),
              QString("Every cast on %1: %2 casts (the table's filters do not apply)")
                  .arg(c.lake == std::string("All lakes") ? "all lakes" : w.lakeBox()->currentText())
                  .arg(w.lakeBox()->currentIndex() == 0 ? 10 : 7));
  }
  w.lakeBox()->setCurrentIndex(0);
  group("Retrieve");
  w.resize(1100, 700);
  QApplication::processEvents();
  EXPECT_TRUE(w.grab().save(ScreenshotPath("logbook-patterns.png")));
  w.closeBtn()->click();
}

TEST(LogbookCsv, FieldsAreQuotedAndFormulasDisarmed) {
  const struct {
    QString text;
    bool isText;
    QString field;
  } cases[] = {
      {"Cedar Fork", true, "Cedar Fork"},
      {"Pike, North", true, "\"Pike, North\""},
      {"The \"Big\" One", true, "\"The \"\"Big\"\" One\""},
      {"two\nlines", true, "\"two\nlines\""},
      {"=SUM(A1)", true, "'=SUM(A1)"},
      {"+1", true, "'+1"},
      {"@cmd", true, "'@cmd"},
      {"-2", false, "-2"},
      {"", true, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CsvField(c.text, c.isText), c.field) << c.text.toStdString();
}

TEST_F(LogbookWindow, TheExportWritesWhatTheTableShowsAndReadsBack) {
  LogbookFile log(path);
  FillFixtureLog(log);
  TLogbook w(g(), path, nullptr);
  ASSERT_TRUE(w.ok());
  const QString csv = QString::fromStdString(f.path("casts.csv"));
  ASSERT_TRUE(w.exportCsv(csv));
  const std::vector<QStringList> rows = ParseCsv(Bytes(csv));
  ASSERT_EQ(rows.size(), 11u);
  const QStringList& head = rows[0];
  EXPECT_EQ(head.size(), 31);
  for (const QStringList& r : rows) EXPECT_EQ(r.size(), head.size());
  auto at = [&](size_t row, const char* heading) { return rows[row].value(head.indexOf(heading)); };
  // Oldest first: the last row is the heaviest fish.
  EXPECT_EQ(at(10, "Lake"), kPike);
  EXPECT_EQ(at(10, "Angler"), "'=SUM(A1)");
  EXPECT_EQ(at(10, "Level"), "Practice");
  EXPECT_EQ(at(10, "Weight (lb)"), "6.75");
  EXPECT_EQ(at(10, "Species"), "Largemouth");
  EXPECT_EQ(at(10, "Outcome"), "Landed");
  EXPECT_EQ(at(10, "Retrieve"), "Rippin");
  EXPECT_EQ(at(10, "Clock"), "0:08");
  EXPECT_EQ(at(1, "Why no strike"), "No fish there");
  EXPECT_EQ(at(1, "Weight (lb)"), "");
  EXPECT_TRUE(Bytes(csv).contains("\"Pike \"\"Point\"\", North\""));
  EXPECT_TRUE(Bytes(csv).endsWith("\r\n"));

  // What the filters show, and nothing else.
  w.outcomeBox()->setCurrentIndex(w.outcomeBox()->findText("Fish landed"));
  ASSERT_TRUE(w.exportCsv(csv));
  EXPECT_EQ(ParseCsv(Bytes(csv)).size(), 6u);

  // A file that cannot be written: one message, nothing left behind.
  const QString nowhere = QString::fromStdString(f.path("no such folder/casts.csv"));
  EXPECT_FALSE(w.exportCsv(nowhere));
  ASSERT_EQ(f.port.texts().size(), 1u);
  EXPECT_EQ(f.port.texts()[0].rfind("ERROR: Unable to write the file", 0), 0u);
  EXPECT_FALSE(QFileInfo::exists(nowhere));
}

// The help menu's item after "View Records" opens the window over the
// player's log with the clock stopped, and the game runs on when it closes.
TEST(LogbookMenu, TheHelpMenusItemOpensTheWindowWithTheClockStopped) {
  QTemporaryDir dir;
  CopyGameData(dir.path().toStdString());
  GameApp app;
  ASSERT_TRUE(app.start(dir.path()));
  Game& g = app.game();
  auto* menu = app.mainWindow()->findChild<QMenu*>("HelpPop");
  ASSERT_NE(menu, nullptr);
  QStringList items;
  for (QAction* a : menu->actions())
    if (!a->isSeparator()) items << a->text();
  const qsizetype records = items.indexOf("View &Records");
  ASSERT_GE(records, 0);
  EXPECT_EQ(items.value(records + 1), "Angler's &Logbook");

  {
    LogbookFile log(LogbookFilePath(g));
    FillFixtureLog(log);
  }
  g.setTimer(TimerId::Main, true);
  int rows = -1;
  bool clockStopped = false, dialogUp = false;
  QObject guard;
  QTimer look;
  look.setInterval(20);
  QObject::connect(&look, &QTimer::timeout, &guard, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (auto* logbook = qobject_cast<TLogbook*>(w)) {
      rows = logbook->model()->rowCount();
      clockStopped = !g.timerEnabled(TimerId::Main);
      dialogUp = g.DialogUp;
      logbook->closeBtn()->click();
    } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
      box->accept();  // never left waiting
    }
  });
  look.start();
  for (QAction* a : menu->actions())
    if (a->text() == "Angler's &Logbook") a->trigger();
  look.stop();
  EXPECT_EQ(rows, 10);
  EXPECT_TRUE(clockStopped);
  EXPECT_TRUE(dialogUp);
  EXPECT_FALSE(g.DialogUp);
  EXPECT_TRUE(g.timerEnabled(TimerId::Main));
}

// The catch layer: the cells where fish were landed on the lake open now are
// marked over the map in its window, and neither the map's picture nor its
// file changes.
TEST(LogbookCatchLayer, MarksTheCatchesOfTheOpenLakeOverTheMapOnly) {
  GameFixture f;
  ASSERT_TRUE(f.game->StartUp(f.folder()));
  auto form = ShowMainWindow(f, 800, 600);
  ASSERT_TRUE(f.game->FormShow());
  Game& g = *f.game;
  f.port.openFiles.push_back(f.path("GraniteLake.LAK"));
  PickLakeClick(g);
  QApplication::processEvents();
  ASSERT_FALSE(g.lake.LakeChecksum.empty());
  {
    LogbookFile log(LogbookFilePath(g));
    FillFixtureLog(log, QString::fromStdString(g.lake.LakeChecksum));  // Cedar Fork's casts count as this lake's
    // The panfish's cell gives up a heavy walleye too: still no bass there.
    log.exec("UPDATE casts SET species = 6, weight = 7.0 WHERE cell_col = 60 AND cell_row = 70");
    // A bass landed right at the weigh-in flag.
    FixtureCast atFlag;
    atFlag.tournament = 1;
    atFlag.outcome = 8;
    atFlag.species = 0;
    atFlag.weight = 6.0;
    atFlag.fate = 3;
    atFlag.col = g.lake.WeighInCol;
    atFlag.row = g.lake.WeighInRow;
    log.addCast(atFlag);
  }
  TLakeMap map(g, form.get());
  map.setCatchSource(LogbookMapCatches(g));
  map.show();            // the player said OK to making the map
  map.resize(400, 400);  // one window pixel per map pixel
  QApplication::processEvents();
  const QImage mapBefore = g.lake.LakeMapImage;
  const QByteArray fileBefore = Bytes(QString::fromStdString(g.lake.LakeMapPath));
  ASSERT_FALSE(fileBefore.isEmpty());
  QCheckBox* box = map.catchLayerBox();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_FALSE(box->isChecked());
  EXPECT_TRUE(map.catchMarks().empty());

  box->click();
  QApplication::processEvents();
  std::vector<std::tuple<int, int, int, double, int, double>> marks;
  for (const MapCatch& c : map.catchMarks())
    if (c.col != g.lake.WeighInCol || c.row != g.lake.WeighInRow)
      marks.emplace_back(c.col, c.row, c.fish, c.heaviest, c.bass, c.heaviestBass);
  std::sort(marks.begin(), marks.end());
  EXPECT_EQ(marks, (std::vector<std::tuple<int, int, int, double, int, double>>{{40, 50, 2, 5.5, 2, 5.5},
                                                                                {60, 70, 1, 7.0, 0, 0.0}}));
  EXPECT_EQ(box->text(), "My Catches (4)");
  const QImage shown = map.grab().toImage();
  auto pixel = [&](int col, int row) {
    return shown.pixel(static_cast<int>((col + 0.5) * map.width() / 200),
                       static_cast<int>((row + 0.5) * map.height() / 200));
  };
  // Coloured by the bass alone, darker where several fish were landed.
  EXPECT_EQ(pixel(40, 50), TLakeMap::bigBassColour().darker(120).rgb());
  EXPECT_EQ(pixel(60, 70), TLakeMap::otherFishColour().rgb());
  // The weigh-in flag stays on top of the catch landed there.
  const int wx = MapPoint(g.lake.WeighInCol) + 1, wy = MapPoint(g.lake.WeighInRow) + 1;
  EXPECT_EQ(shown.pixel(wx, wy), g.lake.LakeMapImage.pixel(wx, wy));
  EXPECT_NE(shown.pixel(wx, wy), TLakeMap::bigBassColour().rgb());
  EXPECT_TRUE(shown.save(ScreenshotPath("logbook-catch-layer.png")));
  EXPECT_EQ(g.lake.LakeMapImage, mapBefore);
  EXPECT_EQ(Bytes(QString::fromStdString(g.lake.LakeMapPath)), fileBefore);

  box->click();
  QApplication::processEvents();
  EXPECT_TRUE(map.catchMarks().empty());
  EXPECT_NE(map.grab().toImage().pixelColor(static_cast<int>(40.5 * map.width() / 200),
                                            static_cast<int>(50.5 * map.height() / 200)),
            QColor(0xe0, 0x20, 0x10));
  map.close();
}

}  // namespace
}  // namespace lwk
