#include "logbook/qt/TLogbook.h"

#include <QAbstractItemView>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFileDialog>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "logbook/qt/LogbookTable.h"
#include "shell/Game.h"

namespace lwk {

namespace {

QComboBox* Choice(QWidget* parent, const char* name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return box;
}

QLabel* Caption(const QString& text, QWidget* buddy, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setBuddy(buddy);
  return l;
}

// The narrowest window that shows the bests beside the table and the two
// charts side by side.
constexpr int kSideBySideWidth = 1000;

// The widest a table column starts (the player may drag it wider).
constexpr int kWidestColumn = 220;

QString Count(qint64 n) {
  return QLocale().toString(n);
}

// The figure a bar stands for, always with two decimals ("0.30", "4.90").
QString Figure(double v) {
  return QString::number(v, 'f', 2);
}

// A group's name short enough for the chart's axis: without the examples a
// bait category gives in brackets or with "Etc." ("Soft Jerk Baits").
QString ChartName(const QString& name) {
  QString s = name;
  if (const qsizetype open = s.indexOf(" ("); open > 0 && s.endsWith(')')) s.truncate(open);
  if (s.endsWith(" Etc.")) s.chop(5);
  return s;
}

// A chart of horizontal bars, one per group, the first group on top: the
// groups' names with their numbers of casts read in full down the left, each
// bar labelled at its end with its value.
QChart* BarChart(const QString& title, const QString& axisTitle, const QString& groupTitle,
                 const std::vector<PatternGroup>& groups, double (PatternGroup::*figure)() const,
                 const QColor& colour) {
  auto* chart = new QChart();
  chart->setTitle(title);
  QFont titleFont = chart->titleFont();
  titleFont.setBold(true);
  titleFont.setPointSize(10);
  chart->setTitleFont(titleFont);
  chart->legend()->hide();
  chart->setBackgroundRoundness(0);
  chart->layout()->setContentsMargins(0, 0, 0, 0);
  chart->setAnimationOptions(QChart::NoAnimation);

  auto* set = new QBarSet(axisTitle);
  set->setColor(colour);
  set->setBorderColor(colour.darker(130));
  QStringList labels;
  std::vector<double> values;
  double top = 0;
  // A horizontal bar chart draws its first category at the bottom.
  for (auto g = groups.rbegin(); g != groups.rend(); ++g) {
    const double v = ((*g).*figure)();
    *set << v;
    values.push_back(v);
    top = std::max(top, v);
    labels << QString("%1 (%2)").arg(ChartName(g->label), Count(g->casts));
  }
  auto* series = new QHorizontalBarSeries();
  series->append(set);
  series->setBarWidth(0.6);
  chart->addSeries(series);

  auto* y = new QBarCategoryAxis();
  y->append(labels);
  y->setTitleText(groupTitle + " (casts)");
  chart->addAxis(y, Qt::AlignLeft);
  series->attachAxis(y);
  auto* x = new QValueAxis();
  x->setTitleText(axisTitle);
  // Room beyond the longest bar for its label, the ticks at round figures.
  x->setRange(0, top > 0 ? top * 1.2 : 1.0);
  x->applyNiceNumbers();
  x->setLabelFormat(x->max() >= 10 ? "%.0f" : x->max() >= 2 ? "%.1f" : "%.2f");
  chart->addAxis(x, Qt::AlignBottom);
  series->attachAxis(x);

  // The values beside the bars' ends, placed again whenever the plot moves.
  std::vector<QGraphicsSimpleTextItem*> texts;
  for (double v : values) {
    auto* text = new QGraphicsSimpleTextItem(Figure(v), chart);
    text->setZValue(10);
    texts.push_back(text);
  }
  QObject::connect(chart, &QChart::plotAreaChanged, chart, [chart, series, texts, values] {
    for (size_t i = 0; i < texts.size(); ++i) {
      const QPointF end = chart->mapToPosition(QPointF(values[i], static_cast<double>(i)), series);
      const QRectF box = texts[i]->boundingRect();
      texts[i]->setPos(end.x() + 4, end.y() - box.height() / 2);
    }
  });
  return chart;
}

void SetChart(QChartView* view, QChart* chart) {
  QChart* old = view->chart();
  view->setChart(chart);
  delete old;
}

}  // namespace

TLogbook::TLogbook(Game& game, const QString& path, QWidget* parent)
    : QDialog(parent), game_(game), reader_(std::make_unique<LogbookReader>(path)) {
  setObjectName("TLogbook");
  setWindowTitle("Angler's Logbook");
  build();
  if (!ok()) return;
  fillChoices();
  model_ = new LogbookTableModel(reader_->db(), this);
  table_->setModel(model_);
  table_->horizontalHeader()->setSortIndicator(model_->sortColumn(), model_->sortOrder());
  fillBests();
  applyFilter();
  // Columns sized to their headings and the first rows, not to the whole
  // log, none wider than a long rod's name needs to be recognised.
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  table_->resizeColumnsToContents();
  for (int c = 0; c < LogbookTableModel::ColumnCount; ++c)
    table_->setColumnWidth(c, std::min(table_->columnWidth(c), kWidestColumn));
}

TLogbook::~TLogbook() {
  // The model's query goes before the connection it runs on.
  table_->setModel(nullptr);
  delete model_;
  model_ = nullptr;
  reader_.reset();
}

void TLogbook::build() {
  // Roomy where the screen allows, never larger than it (the game runs
  // from 800 x 600 up).
  QSize size(1240, 700);
  if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableGeometry().size() - QSize(16, 40));
  resize(size);
  setSizeGripEnabled(true);
  auto* root = new QVBoxLayout(this);

  // The lake: for the table and the charts; the bests' lakes stay all-time.
  auto* top = new QHBoxLayout();
  lakeBox_ = Choice(this, "LakeBox");
  top->addWidget(Caption("&Lake:", lakeBox_, this));
  top->addWidget(lakeBox_);
  top->addStretch(1);
  root->addLayout(top);

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("Tabs");
  root->addWidget(tabs_, 1);

  // The table of casts.
  auto* casts = new QWidget(tabs_);
  auto* castsLayout = new QVBoxLayout(casts);
  auto* filters = new QHBoxLayout();
  outcomeBox_ = Choice(casts, "OutcomeBox");
  speciesBox_ = Choice(casts, "SpeciesBox");
  retrieveBox_ = Choice(casts, "RetrieveBox");
  categoryBox_ = Choice(casts, "CategoryBox");
  // Some bait categories have long names: the box stays narrow enough for
  // the row, its list shows them whole.
  categoryBox_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  categoryBox_->setMinimumContentsLength(12);
  filters->addWidget(Caption("&Show:", outcomeBox_, casts));
  filters->addWidget(outcomeBox_);
  filters->addSpacing(6);
  filters->addWidget(Caption("&Fish:", speciesBox_, casts));
  filters->addWidget(speciesBox_);
  filters->addSpacing(6);
  filters->addWidget(Caption("&Retrieve:", retrieveBox_, casts));
  filters->addWidget(retrieveBox_);
  filters->addSpacing(6);
  filters->addWidget(Caption("C&ategory:", categoryBox_, casts));
  filters->addWidget(categoryBox_);
  filters->addStretch(1);
  castsLayout->addLayout(filters);

  // The bests beside the table where the window is wide, under it where it
  // is not, so the table keeps room for a catch's first columns.
  auto* split = new QSplitter(width() >= kSideBySideWidth ? Qt::Horizontal : Qt::Vertical, casts);
  table_ = new QTableView(split);
  table_->setObjectName("CastTable");
  table_->setSortingEnabled(true);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setAlternatingRowColors(true);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(20);
  table_->setWordWrap(false);

  bestsBox_ = new QGroupBox("Personal Bests", split);
  auto* bestsBox = bestsBox_;
  auto* bestsLayout = new QVBoxLayout(bestsBox);
  bests_ = new QTableWidget(0, 4, bestsBox);
  bests_->setObjectName("Bests");
  bests_->setHorizontalHeaderLabels({"Species", "Weight", "Lake", "Date"});
  bests_->verticalHeader()->hide();
  bests_->verticalHeader()->setDefaultSectionSize(20);
  bests_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  bests_->setSelectionMode(QAbstractItemView::NoSelection);
  bests_->horizontalHeader()->setStretchLastSection(true);
  bests_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  bestsLayout->addWidget(bests_);
  split->addWidget(table_);
  split->addWidget(bestsBox);
  // Beside the table the bests keep their width; under it they give up
  // height with the table when the window shrinks.
  split->setStretchFactor(0, split->orientation() == Qt::Horizontal ? 1 : 3);
  split->setStretchFactor(1, split->orientation() == Qt::Horizontal ? 0 : 1);
  split->setChildrenCollapsible(false);
  castsLayout->addWidget(split, 1);
  // What the table holds under its filters.
  summary_ = new QLabel(casts);
  summary_->setObjectName("Summary");
  castsLayout->addWidget(summary_);
  tabs_->addTab(casts, "Casts && &Catches");

  // The patterns.
  auto* patterns = new QWidget(tabs_);
  auto* patternsLayout = new QVBoxLayout(patterns);
  auto* groupRow = new QHBoxLayout();
  groupingBox_ = Choice(patterns, "GroupingBox");
  for (int i = 0; i < kPatternGroupings; ++i)
    groupingBox_->addItem(PatternGroupingName(static_cast<PatternGrouping>(i)), i);
  groupRow->addWidget(Caption("&Group by:", groupingBox_, patterns));
  groupRow->addWidget(groupingBox_);
  groupRow->addSpacing(16);
  // The charts cover every cast of the lake chosen, whatever the table's
  // filters: the line says so.
  patternsSet_ = new QLabel(patterns);
  patternsSet_->setObjectName("PatternsSet");
  groupRow->addWidget(patternsSet_, 1);
  patternsLayout->addLayout(groupRow);
  strikesChart_ = new QChartView(new QChart(), patterns);
  strikesChart_->setObjectName("StrikesChart");
  strikesChart_->setRenderHint(QPainter::Antialiasing);
  bassChart_ = new QChartView(new QChart(), patterns);
  bassChart_->setObjectName("BassChart");
  bassChart_->setRenderHint(QPainter::Antialiasing);
  // Side by side: each chart's bars run across, under the full group names.
  // one above the other where the window is narrow.
  chartsRow_ = new QBoxLayout(QBoxLayout::LeftToRight);
  chartsRow_->addWidget(strikesChart_, 1);
  chartsRow_->addWidget(bassChart_, 1);
  patternsLayout->addLayout(chartsRow_, 1);
  tabs_->addTab(patterns, "&Patterns");

  auto* buttons = new QHBoxLayout();
  exportBtn_ = new QPushButton("&Export CSV...", this);
  exportBtn_->setObjectName("ExportBtn");
  exportBtn_->setAutoDefault(false);
  closeBtn_ = new QPushButton("Cl&ose", this);
  closeBtn_->setObjectName("CloseBtn");
  closeBtn_->setDefault(true);
  buttons->addWidget(exportBtn_);
  buttons->addStretch(1);
  buttons->addWidget(closeBtn_);
  root->addLayout(buttons);

  connect(closeBtn_, &QPushButton::clicked, this, &QDialog::accept);
  connect(exportBtn_, &QPushButton::clicked, this, &TLogbook::exportClicked);
  for (QComboBox* box : {lakeBox_, outcomeBox_, speciesBox_, retrieveBox_, categoryBox_})
    connect(box, &QComboBox::currentIndexChanged, this, [this] { applyFilter(); });
  connect(groupingBox_, &QComboBox::currentIndexChanged, this, [this] { redrawCharts(); });
  // The charts are drawn the first time their tab shows, and again when the
  // lake or the grouping changes.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
    if (tab == 1 && chartsStale_) redrawCharts();
  });
}

void TLogbook::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  chartsRow_->setDirection(width() >= kSideBySideWidth ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

void TLogbook::fillChoices() {
  const QSqlDatabase db = reader_->db();
  const QSignalBlocker b1(lakeBox_), b2(outcomeBox_), b3(speciesBox_), b4(retrieveBox_), b5(categoryBox_);
  lakeBox_->addItem("All lakes", QString());
  for (const QString& lake : LoggedLakes(db)) lakeBox_->addItem(lake, lake);

  outcomeBox_->addItem("Every cast", kAnyCode);
  outcomeBox_->addItem("Every strike", kStrikesOnly);
  outcomeBox_->addItem("Fish landed", 8);
  for (int code = 0; code < 8; ++code) outcomeBox_->addItem(OutcomeName(code), code);

  speciesBox_->addItem("Any species", kAnyCode);
  for (int s : LoggedSpecies(db)) speciesBox_->addItem(SpeciesName(s), s);

  retrieveBox_->addItem("Any retrieve", kAnyCode);
  for (int r = 0; r < 5; ++r) retrieveBox_->addItem(RetrieveName(r), r);

  categoryBox_->addItem("Any category", QString());
  for (const QString& c : LoggedCategories(db)) categoryBox_->addItem(c, c);
  categoryBox_->view()->setMinimumWidth(categoryBox_->view()->sizeHintForColumn(0) + 24);
}

LogbookFilter TLogbook::filter() const {
  LogbookFilter f;
  f.lake = lakeBox_->currentData().toString();
  f.outcome = outcomeBox_->currentData().toInt();
  f.species = speciesBox_->currentData().toInt();
  f.retrieve = retrieveBox_->currentData().toInt();
  f.category = categoryBox_->currentData().toString();
  return f;
}

void TLogbook::applyFilter() {
  if (!model_) return;
  const LogbookFilter f = filter();
  const bool lakeChanged = f.lake != model_->filter().lake;
  model_->setFilter(f);
  const LogbookCounts n = CountCasts(reader_->db(), f);
  summary_->setText(QString("%1 %2, %3 %4, %5 fish landed")
                        .arg(Count(n.casts), n.casts == 1 ? "cast" : "casts", Count(n.strikes),
                             n.strikes == 1 ? "strike" : "strikes", Count(n.landed)));
  if (lakeChanged || chartsStale_) {
    chartsStale_ = true;
    if (tabs_->currentIndex() == 1) redrawCharts();
  }
}

void TLogbook::fillBests() {
  const std::vector<PersonalBest> bests = PersonalBests(reader_->db());
  bests_->setRowCount(static_cast<int>(bests.size()));
  for (int r = 0; r < static_cast<int>(bests.size()); ++r) {
    const PersonalBest& b = bests[static_cast<size_t>(r)];
    const QString cells[4] = {SpeciesName(b.species), QString::number(b.weight, 'f', 2), b.lake, b.logged.left(10)};
    for (int c = 0; c < 4; ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      if (c == 1) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      bests_->setItem(r, c, item);
    }
  }
  bests_->resizeColumnsToContents();
  // The bests keep the width their columns need; the table has the rest.
  const QMargins m = bestsBox_->layout()->contentsMargins();
  const int need = bests_->horizontalHeader()->length() + 2 * bests_->frameWidth() +
                   bests_->verticalScrollBar()->sizeHint().width() + m.left() + m.right() + 4;
  auto* split = qobject_cast<QSplitter*>(bestsBox_->parentWidget());
  if (!split) return;
  if (split->orientation() == Qt::Horizontal) {
    bestsBox_->setMinimumWidth(need);
    split->setSizes({std::max(200, width() - need), need});
  } else {
    const int rows = bests_->horizontalHeader()->height() + 2 * bests_->frameWidth() + m.top() + m.bottom() + 24 +
                     bests_->verticalHeader()->defaultSectionSize() * std::max(1, bests_->rowCount());
    // The table keeps most of the height; the bests scroll past two fifths.
    // (the height left by the lake, tabs, filters, counts and buttons).
    const int room = std::max(300, height() - 190);
    const int bests = std::min(rows, room * 2 / 5);
    split->setSizes({room - bests, bests});
  }
}

void TLogbook::redrawCharts() {
  if (!ok()) return;
  const auto grouping = static_cast<PatternGrouping>(groupingBox_->currentData().toInt());
  // The patterns of the chosen lake (or of all), over every cast logged there.
  LogbookFilter f;
  f.lake = lakeBox_->currentData().toString();
  if (patternLake_ != f.lake) {
    patternCasts_ = ReadPatternCasts(reader_->db(), f);
    patternLake_ = f.lake;
  }
  const std::vector<PatternGroup> groups = PatternGroups(patternCasts_, grouping);
  const QString name = PatternGroupingName(grouping);
  const QString lake = f.lake.isEmpty() ? QString("all lakes") : f.lake;
  const auto casts = static_cast<qint64>(patternCasts_.casts.size());
  patternsSet_->setText(QString("Every cast on %1: %2 %3 (the table's filters do not apply)")
                            .arg(lake, Count(casts), casts == 1 ? "cast" : "casts"));
  SetChart(strikesChart_, BarChart(QString("Strikes per cast by %1, %2").arg(name.toLower(), lake), "Strikes per cast",
                                   name, groups, &PatternGroup::strikesPerCast, QColor(0x2a, 0x6f, 0xb5)));
  SetChart(bassChart_, BarChart(QString("Bass landed per game hour by %1, %2").arg(name.toLower(), lake),
                                "Bass per hour", name, groups, &PatternGroup::bassPerHour, QColor(0x3b, 0x8f, 0x4a)));
  chartsStale_ = false;
}

bool TLogbook::exportCsv(const QString& path) {
  QString error;
  if (ExportLogbookCsv(reader_->db(), filter(), path, &error)) return true;
  game_.Message(BoxKind::Error, error.toStdString());
  return false;
}

void TLogbook::exportClicked() {
  const QString folder = QString::fromStdString(game_.PlayerFolder());
  const QString path = QFileDialog::getSaveFileName(this, "Export the Logbook", QDir(folder).filePath("logbook.csv"),
                                                    "CSV Files (*.csv)");
  if (!path.isEmpty()) exportCsv(path);
}

void AnglersLogbook1Click(Game& g, QWidget* parent) {
  g.DialogUp = true;
  g.IdleSeconds = 0;
  {
    const auto hold = g.HoldMainTimer();
    TLogbook w(g, LogbookFilePath(g), parent);
    if (w.ok())
      w.exec();
    else
      g.Message(BoxKind::Plain, w.error().toStdString());
  }
  g.DialogUp = false;
}

}  // namespace lwk
