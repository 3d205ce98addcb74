// The windows of a tournament day on the real widgets: the day banner over
// the lake, the entry form, the weigh-in, the standings and the notice of
// disqualification, and the printed weigh-in sheet and standings.

#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTextLayout>
#include <QTimer>
#include <QValueAxis>
#include <algorithm>

#include "flow/OpenLake.h"
#include "lake/qt/TLakeDraw.h"
#include "shell/qt/QtPort.h"
#include "support/MainWindowFixture.h"
#include "support/PrintedPage.h"
#include "support/TextFits.h"
#include "tournament/Standings.h"
#include "tournament/WeighIn.h"
#include "tournament/qt/TDQ.h"
#include "tournament/qt/TShowStan.h"
#include "tournament/qt/TWeighMe.h"
#include "tournament/qt/TournamentControls.h"

namespace lwk {
namespace {

// A label's text with its no-break spaces read as plain spaces.
QString Spaced(QString text) {
  // Labels join words with no-break spaces, so text is compared only after turning them back into
  // plain spaces.
  return text.replace(QChar(QChar::Nbsp), QLatin1Char(' '));
}

struct DayWindows : ::testing::Test {
  // SetUp points the game at the real game folder and loads the window pictures. It queues the
  // name that NewField's entry prompt reads and builds the field before seeding.
  GameFixture f{false};
  void SetUp() override {
    g().GameFolder = std::string(LWK_GAME_DIR) + "/";
    g().ResetGameState();
    LoadTournamentWindowPictures(g());  // as start-up does
    g().prefs.PlayLevel = Intermediate;
    g().lake.LakeName = "Cedar Fork";
    f.port.today = "6/14/2024";
    f.port.inputs.push_back(std::string("Casey Brook"));
    NewField(g());
    // Seeding after NewField makes the later draws, such as the other anglers' weigh-ins, repeat
    // from run to run.
    g().Random.seed(11);
  }
  Game& g() { return *f.game; }
  // A day with three bass, one of them dead.
  void dayWithFish() {
    // Each entry holds weight, kind and alive. The third fish, at 2.00 lb, is dead, so the live
    // well totals 8.75 lb.
    g().tour.LiveWell[0] = {4.0, 0, true};
    g().tour.LiveWell[1] = {2.75, 1, true};
    g().tour.LiveWell[2] = {2.0, 2, false};
    g().tour.LiveWellCount = 3;
    WeighMeFormShow(g());
  }
};

TEST_F(DayWindows, TheWeighInWindowShowsTheDay) {
  dayWithFish();
  TWeighMe w(g(), nullptr);
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.windowTitle(), "Day 1 Weigh-In Results");
  // The fixed window size for a level other than Novice.
  EXPECT_EQ(w.size(), QSize(427, 318));
  EXPECT_EQ(w.panel2()->text(), "Day 1   Intermediate");
  EXPECT_EQ(w.fishType(2)->text(), "Spotted");
  EXPECT_EQ(w.fishWeight(2)->text(), "2.00 (DEAD)");
  EXPECT_EQ(w.totalWgt()->text(), "8.75 Lbs.");
  // The one dead fish costs 0.25, so 8.75 minus 0.25 gives a final 8.50. As the first day, that is
  // also the tournament total.
  EXPECT_EQ(w.penalties()->text(), "0.25");
  EXPECT_EQ(w.finalWgt()->text(), "8.50 Lbs.");
  EXPECT_EQ(w.dayPanel(0)->text(), "8.50");
  EXPECT_EQ(w.totPanel()->text(), "8.50");
  // Only the start of the text is fixed, since the winner's name depends on the seeded draws.
  EXPECT_TRUE(Spaced(w.lunkerPanel()->text()).startsWith("The $1000 daily lunker award was won by "));
  EXPECT_EQ(w.viewBtn()->text(), "&View Current Standings");
  EXPECT_TRUE(w.grab().save(ScreenshotPath("weigh-in.png")));
  w.seeStatsBtn()->click();
  // The stats button sends its text through the port, and no cast was made today.
  EXPECT_EQ(f.port.texts().back().rfind("Number Of Casts Made : 0", 0), 0u);
  w.viewBtn()->click();
  EXPECT_EQ(f.port.modalShown.back(), WindowId::ShowStan);
  w.okBtn()->click();
  EXPECT_FALSE(w.isVisible());
}

// Only the Novice gets the look back at the day, on a row below the buttons.
TEST_F(DayWindows, TheNoviceWeighInOffersWhatWorkedToday) {
  // One recorded cast that drew no strike because of the retrieve. It feeds the counts and the
  // reason listed in the What worked today text.
  CastEvent cast;
  cast.outcome = CastOutcome::NoStrike;
  cast.reason = NoStrikeReason::WrongRetrieve;
  g().DayCasts.push_back(cast);
  dayWithFish();
  for (int level : {Novice, Intermediate}) {
    SCOPED_TRACE(level);
    g().prefs.PlayLevel = static_cast<std::uint8_t>(level);
    TWeighMe w(g(), nullptr);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.whatWorkedBtn()->isVisible(), level == Novice);
    // Novice adds a 36-pixel row, from 318 to 354, to hold the extra button.
    EXPECT_EQ(w.size(), QSize(427, level == Novice ? 354 : 318));
    if (level == Novice) {
      // The button must lie fully inside the window and not be clipped by its edge.
      EXPECT_TRUE(w.rect().contains(w.whatWorkedBtn()->geometry()));
      EXPECT_TRUE(w.grab().save(ScreenshotPath("weigh-in-novice.png")));
      w.whatWorkedBtn()->click();
      EXPECT_EQ(f.port.texts().back(),
                "What worked today\r\r1 cast, 0 strikes, 0 fish landed.\r\rWhy the fish refused:\r  Fish here, but "
                "none wants this retrieve today: 1 cast");
    }
    w.close();
  }
}

TEST_F(DayWindows, TheLunkerLineBreaksOnlyBetweenItsPhrases) {
  dayWithFish();
  // The panel text is set directly, with a long name, so the wrapping is tested on a known string.
  g().tour.weighIn.lunkerPanel = "The $1000 daily lunker award was won by Rosa Quintanilla with a 4.00 lb. fish.";
  TWeighMe w(g(), nullptr);
  w.show();
  QApplication::processEvents();
  QLabel* label = w.lunkerPanel();
  EXPECT_EQ(Spaced(label->text()).toStdString(), g().tour.weighIn.lunkerPanel);
  EXPECT_TRUE(label->wordWrap());
  // Laid out as the label lays it out, at its own width and narrower ones.
  for (int width = label->contentsRect().width(); width >= 300; width -= 9) {
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      lines << Spaced(label->text().mid(line.textStart(), line.textLength())).trimmed();
    }
    layout.endLayout();
    SCOPED_TRACE(lines.join(" / ").toStdString());
    // Each phrase sits whole on one line.
    for (const char* phrase : {"The $1000 daily lunker award was won by", "Rosa Quintanilla", "with a 4.00 lb. fish."})
      EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(phrase); }))
          << phrase << " at " << width;
  }
  EXPECT_TRUE(w.grab().save(ScreenshotPath("weigh-in-lunker.png")));
  w.close();
}

TEST_F(DayWindows, TheStandingsHighlightThePlayer) {
  dayWithFish();
  g().tour.TournamentDay = 1;
  g().tour.LiveWell = {};
  // A second weigh-in of 3.1 lb follows the first day's, so the player has two day weights.
  g().tour.LiveWell[0] = {3.1, 0, true};
  g().tour.LiveWellCount = 1;
  WeighMeFormShow(g());
  // With TournamentDay set to 2, the window titles itself Day 3 Standings.
  g().tour.TournamentDay = 2;  // after the second day
  StandingsFormShow(g());
  TShowStan w(g(), nullptr);
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.windowTitle(), "Current Standings");
  // The stated size, wider only where this desktop's font needs the room.
  EXPECT_GE(w.width(), 538);
  EXPECT_EQ(w.height(), 276);
  EXPECT_EQ(CutOffTexts(&w), QStringList());
  EXPECT_EQ(w.title()->text(), "Day 3 Standings");
  QTableWidget* grid = w.grid();
  // One heading row plus 41 anglers.
  ASSERT_EQ(grid->rowCount(), 42);
  EXPECT_EQ(grid->item(0, 2)->text(), "Day 1 Weight");
  EXPECT_GE(grid->columnWidth(1), 130);
  int mine = 0;
  for (int r = 1; r < 42; ++r) {
    const bool me = grid->item(r, 1)->text() == "Casey Brook";
    mine += me;
    // Only the player's row has a yellow column 3. Column 0 numbers the places 1 to 41, and column
    // 4 stays empty because no third day has been weighed yet.
    EXPECT_EQ(grid->item(r, 3)->background().color() == QColor(Qt::yellow), me) << r;
    EXPECT_EQ(grid->item(r, 0)->text(), QString::number(r));
    EXPECT_EQ(grid->item(r, 4)->text(), "");
  }
  EXPECT_EQ(mine, 1);
  EXPECT_TRUE(w.grab().save(ScreenshotPath("standings.png")));
  w.okBtn()->click();
  EXPECT_FALSE(w.isVisible());
}

// Chart puts the day weights of the leaders and the player in the grid's
// place, the player's line the heaviest; Table and every new opening bring
// the grid back.
TEST_F(DayWindows, TheStandingsChartDrawsALinePerLeaderAndThePlayer) {
  dayWithFish();
  g().tour.TournamentDay = 1;
  g().tour.LiveWell = {};
  g().tour.LiveWell[0] = {3.1, 0, true};
  g().tour.LiveWellCount = 1;
  WeighMeFormShow(g());  // the second day's weigh-in
  // DayEnding marks this as the second day's weigh-in, so the chart names Day 2.
  g().tour.DayEnding = true;
  StandingsFormShow(g());
  TShowStan w(g(), nullptr);
  w.show();
  QApplication::processEvents();
  EXPECT_FALSE(w.chartView()->isVisible());
  EXPECT_EQ(w.chartBtn()->text(), "&Chart");
  w.chartBtn()->click();
  QApplication::processEvents();
  EXPECT_TRUE(w.chartView()->isVisible());
  EXPECT_FALSE(w.grid()->isVisible());
  EXPECT_EQ(w.chartBtn()->text(), "&Table");
  EXPECT_EQ(CutOffTexts(&w), QStringList());

  QChart* chart = w.chartView()->chart();
  EXPECT_EQ(chart->title(), "Day Weights After Day 2");
  // Room below 0 pounds, the ticks still at 0, 5, 10...: a day without fish
  // shows its points whole above the axis.
  const QList<QAbstractAxis*> valueAxes = chart->axes(Qt::Vertical);
  ASSERT_EQ(valueAxes.size(), 1);
  auto* pounds = qobject_cast<QValueAxis*>(valueAxes[0]);
  ASSERT_NE(pounds, nullptr);
  // The axis starts a little below zero, between -1.5 and 0, and its ticks stay anchored at 0.
  EXPECT_LT(pounds->min(), 0);
  EXPECT_GT(pounds->min(), -1.5);
  EXPECT_EQ(pounds->tickAnchor(), 0);
  const std::vector<StandingsChartLine> lines = StandingsChartLines(g().tour);
  const QList<QAbstractSeries*> series = chart->series();
  // There is one series per line from StandingsChartLines, in the same order, and at least five of
  // them.
  ASSERT_EQ(series.size(), static_cast<qsizetype>(lines.size()));
  ASSERT_GE(series.size(), 5);
  qreal playerPen = 0, widestOther = 0;
  for (qsizetype i = 0; i < series.size(); ++i) {
    auto* line = qobject_cast<QLineSeries*>(series[i]);
    ASSERT_NE(line, nullptr);
    const auto& l = lines[static_cast<size_t>(i)];
    EXPECT_EQ(line->name().toStdString(), l.name);
    const QList<QPointF> points = line->points();
    // Two days weighed give two points, at x = 1 and x = 2.
    ASSERT_EQ(points.size(), 2);
    for (int d = 0; d < 2; ++d) {
      EXPECT_EQ(points[d].x(), d + 1);
      EXPECT_DOUBLE_EQ(points[d].y(), l.dayWeights[static_cast<size_t>(d)]);
    }
    (l.player ? playerPen : widestOther) = std::max(l.player ? playerPen : widestOther, line->pen().widthF());
  }
  EXPECT_EQ(qobject_cast<QLineSeries*>(series.back())->name(), "Casey Brook");
  EXPECT_DOUBLE_EQ(qobject_cast<QLineSeries*>(series.back())->points()[1].y(), 3.1);
  EXPECT_GT(playerPen, widestOther);
  EXPECT_TRUE(w.grab().save(ScreenshotPath("standings-chart.png")));
  // Once the standings are final, the chart says so as the window does.
  g().tour.standings.title = "Final Standings";
  w.syncFromGame();
  EXPECT_EQ(w.chartView()->chart()->title(), "Final Standings: Day Weights");

  // Back to the table, then to the chart again before closing. Showing the window once more must
  // bring the grid back, not the chart.
  w.chartBtn()->click();
  EXPECT_TRUE(w.grid()->isVisible());
  EXPECT_FALSE(w.chartView()->isVisible());
  w.chartBtn()->click();
  w.okBtn()->click();
  w.show();
  QApplication::processEvents();
  EXPECT_TRUE(w.grid()->isVisible());
  w.okBtn()->click();
  EXPECT_FALSE(w.isVisible());
}

TEST_F(DayWindows, TheNoticeOfDisqualificationNamesTheReason) {
  g().tour.DqCaption = "Notice Of Disqualification: Speeding In No Wake Zone";
  TDQ w(g(), nullptr);
  w.show();
  QApplication::processEvents();
  // The DqCaption becomes the window title as given.
  EXPECT_EQ(w.windowTitle(), "Notice Of Disqualification: Speeding In No Wake Zone");
  EXPECT_EQ(w.size(), QSize(427, 199));
  EXPECT_FALSE(w.image()->pixmap().isNull());
  auto* l6 = w.findChild<QLabel*>("Label6");
  ASSERT_NE(l6, nullptr);
  // The fixed wording of Label6 is checked character for character.
  EXPECT_EQ(l6->text(), "you will be stripped of all diginity before the standing-room");
  EXPECT_TRUE(w.grab().save(ScreenshotPath("dq.png")));
  w.okBtn()->click();
  EXPECT_FALSE(w.isVisible());
}

TEST(EntryForm, TheRealInputBoxNamesThePlayer) {
  QtPort port;
  Game g(port);
  port.attach(&g, nullptr);
  QString caption, label;
  // After 50 ms the real input dialog is found among the top-level windows, read, filled with a
  // 27-character name and accepted.
  QTimer::singleShot(50, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QInputDialog*>(w); d && d->isVisible()) {
        caption = d->windowTitle();
        label = d->labelText();
        d->setTextValue("Maximilian Oberhauser-Quist");
        d->accept();
      }
  });
  NewField(g);
  EXPECT_EQ(caption, "Lurewick Tournament Entry Form");
  EXPECT_EQ(label, "Enter Your Name");
  // The stored name is cut to its first 20 characters.
  EXPECT_EQ(g.tour.AnglerName, "Maximilian Oberhause");
  // The port is detached before the game it points to is destroyed.
  port.attach(nullptr, nullptr);
}

TEST(DayBannerOverTheLake, ShowsTheDayForTwoSecondsThenRestoresTheLake) {
  GameFixture f;
  ASSERT_TRUE(f.start());
  auto form = ShowMainWindow(f, 1024, 768);
  f.game->FormResize();
  f.port.processEventsAdvances = false;
  f.port.inputs.push_back(std::string("Casey Brook"));
  f.game->prefs.PlayLevel = Novice;
  // The banner of day one while the lake opens: look at the window mid-wait.
  QImage during;
  std::int64_t started = -1;
  // The time of the first wait is noted and the window is grabbed once during it. The banner must
  // then hold for at least 2000 ms of port time.
  f.port.duringWait = [&] {
    if (started < 0) started = f.port.now;
    if (during.isNull()) {
      QApplication::processEvents();
      during = form->grab().toImage();
    }
  };
  OpenLake(*f.game, f.path("CedarFork.LAK"));
  f.port.duringWait = nullptr;
  ASSERT_FALSE(during.isNull());
  EXPECT_GE(f.port.now - started, 2000);
  EXPECT_TRUE(during.save(ScreenshotPath("day-banner.png")));
  EXPECT_EQ(f.game->view.status[1], "08:00:00");
  EXPECT_EQ(f.game->tour.AnglerName, "Casey Brook");
  // The lake under the banner is back.
  const QImage after = f.game->lakeView.surface();
  const int cx = f.game->lakeView.visibleColCount() * 16;
  const int cy = f.game->lakeView.visibleRowCount() * 16;
  // Once the banner is gone, the drawn surface at this point matches the lake's own pixel there.
  EXPECT_EQ(after.pixel(cx, cy - 30), f.game->lakeView.pixel(cx, cy - 30));
  EXPECT_TRUE(f.game->timerEnabled(TimerId::Main));
}

// The printouts through Qt's own printer, kept as PDFs and looked at as PNGs.
struct DayPrintouts : ::testing::Test {
  PdfPrintPort port;
  Game g{port};
  void SetUp() override {
    port.game = &g;
    g.prefs.PlayLevel = Professional;
    g.lake.LakeName = "Cedar Fork Reservoir";
    port.today = "12/31/2024";
    // A player's name of the full twenty characters.
    port.inputs.push_back(std::string("Maximilian Worthings"));
    NewField(g);
  }
  // Prints into build/screenshots/<name>.pdf and renders it to <name>.png.
  void print(const char* name, void (*printBtnClick)(Game&)) {
    port.path = ScreenshotPath(QString(name) + ".pdf");
    // Removing any earlier PDF keeps an old file from passing the open and header checks.
    QFile::remove(port.path);
    printBtnClick(g);
    QFile pdf(port.path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << name;
    // A PDF file begins with these five bytes.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    RenderPage(port.path, ScreenshotPath(QString(name) + ".png"));
  }
  const PrintedBox* box(const std::string& text) const {
    // Returns the first printed box whose text matches exactly, or null when there is none.
    for (const PrintedBox& b : port.boxes)
      if (b.text == text) return &b;
    return nullptr;
  }
};

TEST_F(DayPrintouts, TheWeighInSheetPrintsToPdfUnderTheDaysName) {
  g.tour.LiveWell[0] = {5.12, 0, true};
  g.tour.LiveWell[1] = {3.4, 1, false};
  g.tour.LiveWellCount = 2;
  // Index 1 is the second day, so the sheet's title and heading say Day 2.
  g.tour.TournamentDay = 1;
  WeighMeFormShow(g);
  print("weigh-in-print", WeighInPrintBtnClick);
  EXPECT_TRUE(port.boxes.size() > 20u);
  EXPECT_EQ(port.titles, std::vector<std::string>{"Day 2 Weigh-In"});
  // CrowdedTexts with 20 and TextsOffThePage must both find nothing, so no text is packed too
  // close or runs past the page width.
  EXPECT_EQ(CrowdedTexts(port.boxes, 20), QStringList());
  EXPECT_EQ(TextsOffThePage(port.boxes, port.pageWidth), QStringList());
  EXPECT_NE(box("Lurewick Tournament Weigh In Sheet - Day 2"), nullptr);
}

TEST_F(DayPrintouts, TheStandingsHeadingsStandOverTheirColumns) {
  // The final standings, every column filled with the widest figures.
  for (auto& e : g.tour.TournamentField) e.DayWeight = {20.99, 20.99, 20.99};
  // The player's 28.88 on each of three days totals 86.64, ahead of every other angler's 62.97, so
  // the player prints first.
  g.tour.TournamentField[kPlayerRow].DayWeight = {28.88, 28.88, 28.88};
  g.tour.DayLunker = {{{7.99, "Rosa Quintanilla"}, {7.99, "Ingrid Halvorsen"}, {8.88, "Maximilian Worthings"}}};
  g.tour.TournamentDay = 2;
  g.tour.TournamentOver = true;
  StandingsFormShow(g);
  print("standings-print", StandingsPrintBtnClick);
  EXPECT_EQ(port.titles, std::vector<std::string>{"Final Standings"});
  EXPECT_EQ(CrowdedTexts(port.boxes, 20), QStringList());
  EXPECT_EQ(TextsOffThePage(port.boxes, port.pageWidth), QStringList());

  // The first row: the player's 86.64 on top.
  const PrintedBox* first = box("Maximilian Worthings");
  ASSERT_NE(first, nullptr);
  std::vector<int> rowX;
  for (const PrintedBox& b : port.boxes)
    if (b.y == first->y) rowX.push_back(b.x);
  // Every box printed at the first row's height is collected, which gives the six columns.
  ASSERT_EQ(rowX.size(), 6u);  // position, angler, three days, total
  const char* headings[] = {"Angler", "Day 1 Wgt", "Day 2 Wgt", "Day 3 Wgt", "TOTAL"};
  for (int c = 0; c < 5; ++c) {
    SCOPED_TRACE(headings[c]);
    const PrintedBox* h = box(headings[c]);
    ASSERT_NE(h, nullptr);
    // Each heading starts at the same x as its column in the first row and sits above it.
    EXPECT_EQ(h->x, rowX[static_cast<size_t>(c) + 1]);
    EXPECT_LT(h->y, first->y);
  }
  // The rule under the headings runs past the end of the TOTAL column.
  const PrintedBox* total = box("86.64");
  ASSERT_NE(total, nullptr);
  const PrintedBox* rule = box(std::string(110, '-'));
  ASSERT_NE(rule, nullptr);
  // The rule of 110 dashes must reach at least the right edge of the widest total's ink.
  EXPECT_GE(rule->ink.right(), total->ink.right());
}

TEST_F(DayPrintouts, TheStandingsAreOfferedUnderTheDaysTheyHold) {
  const struct {
    int day;
    bool weighing;  // printed from the weigh-in window of that day
    bool over;
    const char* name;
  } cases[] = {
      {0, true, false, "Standings after Day 1"}, {1, false, false, "Standings after Day 1"},
      {1, true, false, "Standings after Day 2"}, {2, false, false, "Standings after Day 2"},
      {2, true, true, "Final Standings"},
  };
  for (const auto& c : cases) {
    g.tour.TournamentDay = c.day;
    g.tour.DayEnding = c.weighing;
    g.tour.TournamentOver = c.over;
    EXPECT_EQ(StandingsPrintName(g.tour), c.name) << c.day << c.weighing;
  }
  g.tour.TournamentDay = 1;
  g.tour.DayEnding = true;
  // The window is opened at the second day's weigh-in, so the print title follows the same naming
  // rule.
  StandingsFormShow(g);
  print("standings-day2-print", StandingsPrintBtnClick);
  EXPECT_EQ(port.titles, std::vector<std::string>{"Standings after Day 2"});
}

}  // namespace
}  // namespace lwk
