/*
 * Shows the standings view built by StandingsFormShow, as a grid or as a chart of day weights.
 * syncFromGame copies the view's rows into the grid and highlights the flagged ones. It widens the
 * window when the desktop's font needs more room, then rebuilds the chart. The Chart button swaps
 * the chart into the grid's place; each opening goes back to the grid. Print hands the printing to
 * StandingsPrintBtnClick.
 */
#include "tournament/qt/TShowStan.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFrame>
#include <QGraphicsLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QTableWidget>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "shell/Game.h"
#include "shell/qt/GridFit.h"
#include "tournament/Standings.h"

namespace lwk {

namespace {
// Row 0 holds the headings, and row r shows standings row r-1.
constexpr int kGridRows = 42;
constexpr int kGridCols = 6;
// The widths sum to 506, leaving room for the vertical scroll bar within the 538-pixel window.
constexpr int kColumnWidths[kGridCols] = {40, 130, 93, 87, 84, 72};
const char* const kHeaders[kGridCols] = {"Pos", "Angler", "Day 1 Weight", "Day 2 Weight", "Day 3 Weight", "TOTAL"};

// The other anglers' lines in quiet colours; the player's in a strong red,
// twice as thick, with larger points.
const QColor kLeaderColours[] = {QColor(0x1f, 0x5f, 0xa8), QColor(0x2e, 0x8b, 0x57), QColor(0x8a, 0x5a, 0x20),
                                 QColor(0x6a, 0x4c, 0x9c), QColor(0x3c, 0x8d, 0x9a), QColor(0x70, 0x70, 0x70)};
const QColor kPlayerColour(0xd0, 0x20, 0x10);
}  // namespace

TShowStan::TShowStan(Game& game, QWidget* parent) : QDialog(parent), game_(game) {
  setObjectName("TShowStan");
  setWindowTitle("Current Standings");
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  setFixedSize(538, 276);

  wGrid_ = new QTableWidget(kGridRows, kGridCols, this);
  wGrid_->setObjectName("wGrid");
  wGrid_->setGeometry(0, 0, 538, 232);
  // The built-in headers are hidden because grid row 0 and column 0 serve as headings.
  wGrid_->horizontalHeader()->hide();
  wGrid_->verticalHeader()->hide();
  wGrid_->verticalHeader()->setDefaultSectionSize(18);
  wGrid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  wGrid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  wGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  wGrid_->setSelectionMode(QAbstractItemView::NoSelection);
  wGrid_->setFocusPolicy(Qt::NoFocus);
  for (int c = 0; c < kGridCols; ++c) wGrid_->setColumnWidth(c, kColumnWidths[c]);
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridCols; ++c) {
      auto* item = new QTableWidgetItem(r == 0 ? kHeaders[c] : "");
      item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      wGrid_->setItem(r, c, item);
    }

  auto* panel1 = new QFrame(this);
  panel1->setObjectName("Panel1");
  panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel1->setGeometry(0, 232, 538, 44);
  Label1_ = new QLabel(panel1);
  Label1_->setObjectName("Label1");
  Label1_->setGeometry(10, 10, 266, 24);
  QFont bold = Label1_->font();
  bold.setPointSize(11);
  bold.setBold(true);
  Label1_->setFont(bold);
  // These lunker labels are created but stay hidden.
  auto* lunkLabel = new QLabel("Lunker Winner: ", panel1);
  lunkLabel->setObjectName("LunkLabel");
  lunkLabel->hide();
  auto* lunkInfo = new QLabel(panel1);
  lunkInfo->setObjectName("LunkInfo");
  lunkInfo->hide();
  PrintBtn_ = new QPushButton("&Print", panel1);
  PrintBtn_->setObjectName("PrintBtn");
  PrintBtn_->setGeometry(370, 8, 75, 28);
  PrintBtn_->setAutoDefault(false);
  OkBtn_ = new QPushButton("&OK", panel1);
  OkBtn_->setObjectName("OkBtn");
  OkBtn_->setGeometry(454, 8, 75, 28);
  OkBtn_->setDefault(true);
  ChartBtn_ = new QPushButton("&Chart", panel1);
  ChartBtn_->setObjectName("ChartBtn");
  ChartBtn_->setGeometry(286, 8, 75, 28);
  ChartBtn_->setAutoDefault(false);

  // The chart sits over the grid's area, and only one of the two is visible at a time.
  chartView_ = new QChartView(new QChart(), this);
  chartView_->setObjectName("StandingsChart");
  chartView_->setGeometry(wGrid_->geometry());
  chartView_->setRenderHint(QPainter::Antialiasing);
  chartView_->hide();

  connect(ChartBtn_, &QPushButton::clicked, this, [this] { showChart(!chartView_->isVisible()); });
  connect(PrintBtn_, &QPushButton::clicked, this, [this] { StandingsPrintBtnClick(game_); });
  connect(OkBtn_, &QPushButton::clicked, this, &QDialog::accept);
}

void TShowStan::syncFromGame() {
  const StandingsView& v = game_.tour.standings;
  const QColor face = QApplication::palette().color(QPalette::Button);
  const QColor window = QApplication::palette().color(QPalette::Base);
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridCols; ++c) {
      QTableWidgetItem* item = wGrid_->item(r, c);
      if (r > 0) item->setText(QString::fromStdString(v.rows[static_cast<size_t>(r - 1)][static_cast<size_t>(c)]));
      // Header cells in the button face; the player's row in yellow.
      const bool header = r == 0 || c == 0;
      // The header test comes first, so row 0 never reads highlighted[-1].
      item->setBackground(header ? face : v.highlighted[static_cast<size_t>(r - 1)] ? QColor(Qt::yellow) : window);
      item->setForeground(QApplication::palette().color(header ? QPalette::ButtonText : QPalette::Text));
    }
  Label1_->setText(QString::fromStdString(v.title));
  // Where this desktop's font is wider, the columns and the window grow.
  if (const int gain = WidenColumnsToFit(wGrid_)) {
    setFixedSize(width() + gain, height());
    if (auto* panel = findChild<QFrame*>("Panel1")) panel->resize(panel->width() + gain, panel->height());
    PrintBtn_->move(PrintBtn_->x() + gain, PrintBtn_->y());
    OkBtn_->move(OkBtn_->x() + gain, OkBtn_->y());
    ChartBtn_->move(ChartBtn_->x() + gain, ChartBtn_->y());
  }
  // Keeps the chart over the grid's area after any widening.
  chartView_->setGeometry(wGrid_->geometry());
  rebuildChart();
}

void TShowStan::showChart(bool on) {
  if (on) rebuildChart();
  chartView_->setVisible(on);
  wGrid_->setVisible(!on);
  ChartBtn_->setText(on ? "&Table" : "&Chart");
}

void TShowStan::rebuildChart() {
  const TournamentState& t = game_.tour;
  // Uses the default five leaders, plus the player when outside them.
  const std::vector<StandingsChartLine> lines = StandingsChartLines(t);
  const int days = DaysFished(t);
  auto* chart = new QChart();
  // Titled as the window is once the tournament is over.
  chart->setTitle(days <= 0                                ? QString("No Day Weighed In Yet")
                  : t.standings.title == "Final Standings" ? QString("Final Standings: Day Weights")
                                                           : QString("Day Weights After Day %1").arg(days));
  QFont titleFont = chart->titleFont();
  titleFont.setBold(true);
  titleFont.setPointSize(10);
  chart->setTitleFont(titleFont);
  chart->setMargins(QMargins(4, 0, 4, 0));
  chart->legend()->setAlignment(Qt::AlignRight);
  chart->layout()->setContentsMargins(0, 0, 0, 0);
  chart->setBackgroundRoundness(0);

  auto* xAxis = new QCategoryAxis();
  xAxis->setStartValue(0.5);
  // Labels end at d+0.5, so day d's point sits in the middle of its label; with no day weighed
  // there is still one "Day 1" slot.
  for (int d = 1; d <= std::max(days, 1); ++d) xAxis->append(QString("Day %1").arg(d), d + 0.5);
  xAxis->setRange(0.5, std::max(days, 1) + 0.5);
  xAxis->setGridLineVisible(false);
  auto* yAxis = new QValueAxis();
  yAxis->setTitleText("Pounds");
  yAxis->setLabelFormat("%.0f");
  double heaviest = 0;
  for (const StandingsChartLine& l : lines)
    for (double w : l.dayWeights) heaviest = std::max(heaviest, w);
  // Ticks every 5 pounds (10 above 30) from 0, the top tick above the
  // heaviest day so its line clears the frame, and a little room below 0 so
  // the points of a day without fish show whole above the axis.
  const double step = heaviest > 29.5 ? 10 : 5;
  const double top = std::max(step, std::ceil((heaviest + 0.5) / step) * step);
  yAxis->setRange(-0.15 * step, top);
  yAxis->setTickType(QValueAxis::TicksDynamic);
  yAxis->setTickAnchor(0);
  yAxis->setTickInterval(step);
  chart->addAxis(xAxis, Qt::AlignBottom);
  chart->addAxis(yAxis, Qt::AlignLeft);

  int colour = 0;
  for (const StandingsChartLine& l : lines) {
    auto* series = new QLineSeries();
    series->setName(QString::fromStdString(l.name));
    for (size_t d = 0; d < l.dayWeights.size(); ++d) series->append(static_cast<double>(d + 1), l.dayWeights[d]);
    // Leaders take the six colours in turn and start again after the sixth; the player always gets
    // the red.
    QPen pen(l.player ? kPlayerColour : kLeaderColours[colour++ % std::size(kLeaderColours)]);
    pen.setWidthF(l.player ? 4.0 : 2.0);
    series->setPen(pen);
    series->setPointsVisible(true);
    series->setMarkerSize(l.player ? 10 : 6);
    chart->addSeries(series);
    series->attachAxis(xAxis);
    series->attachAxis(yAxis);
    if (l.player)
      for (QLegendMarker* m : chart->legend()->markers(series)) {
        QFont bold = m->font();
        bold.setBold(true);
        m->setFont(bold);
      }
  }
  // setChart does not delete the previous chart, so it is deleted here after the swap.
  QChart* old = chartView_->chart();
  chartView_->setChart(chart);
  delete old;
}

void TShowStan::showEvent(QShowEvent* e) {
  // Syncs before the base show, so the window opens with current contents.
  syncFromGame();
  // Each opening shows the standings' grid first.
  showChart(false);
  QDialog::showEvent(e);
}

}  // namespace lwk
