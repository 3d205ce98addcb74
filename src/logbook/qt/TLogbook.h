#pragma once
// The Angler's Logbook window: every logged cast in a table the player sorts
// by any column and filters by lake, outcome, species, retrieve and bait
// category, the personal bests per species, the pattern charts (strikes per
// cast and bass per game hour by retrieve, bait category, open water or
// cover, depth, hour of the day, sky, clarity or water temperature), and the
// export of what the table shows to CSV. It reads the log through a
// read-only connection of its own and never writes to it.

#include <QDialog>
#include <memory>
#include <optional>

#include "logbook/qt/LogbookData.h"

class QBoxLayout;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;
class QTableWidget;
class QChartView;

namespace lwk {

class Game;
class LogbookTableModel;

class TLogbook : public QDialog {
  Q_OBJECT
 public:
  // Opens the log at path; when it cannot be read, ok() is false, error()
  // holds the player's message and the window shows nothing.
  TLogbook(Game& game, const QString& path, QWidget* parent);
  ~TLogbook() override;

  bool ok() const { return reader_->ok(); }
  QString error() const { return reader_->error(); }

  // Writes what the table shows to a CSV file; false after telling the player.
  bool exportCsv(const QString& path);

  QComboBox* lakeBox() const { return lakeBox_; }
  QComboBox* outcomeBox() const { return outcomeBox_; }
  QComboBox* speciesBox() const { return speciesBox_; }
  QComboBox* retrieveBox() const { return retrieveBox_; }
  QComboBox* categoryBox() const { return categoryBox_; }
  QComboBox* groupingBox() const { return groupingBox_; }
  QTabWidget* tabs() const { return tabs_; }
  QTableView* table() const { return table_; }
  LogbookTableModel* model() const { return model_; }
  QTableWidget* bests() const { return bests_; }
  // The table's counts under its filters, on the table's tab.
  QLabel* summary() const { return summary_; }
  // The set the pattern charts cover, on their tab.
  QLabel* patternsSet() const { return patternsSet_; }
  QChartView* strikesChart() const { return strikesChart_; }
  QChartView* bassChart() const { return bassChart_; }
  QPushButton* exportBtn() const { return exportBtn_; }
  QPushButton* closeBtn() const { return closeBtn_; }
  // The filter the boxes set.
  LogbookFilter filter() const;

  // Redraws the pattern charts for the grouping and lake chosen now.
  void redrawCharts();

 protected:
  // Lays the charts side by side or one above the other, as the width allows.
  void resizeEvent(QResizeEvent* event) override;

 private:
  void build();
  void fillChoices();
  void applyFilter();
  void fillBests();
  void exportClicked();

  Game& game_;
  std::unique_ptr<LogbookReader> reader_;
  LogbookTableModel* model_ = nullptr;
  QComboBox* lakeBox_ = nullptr;
  QComboBox* outcomeBox_ = nullptr;
  QComboBox* speciesBox_ = nullptr;
  QComboBox* retrieveBox_ = nullptr;
  QComboBox* categoryBox_ = nullptr;
  QComboBox* groupingBox_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QTableView* table_ = nullptr;
  QTableWidget* bests_ = nullptr;
  QGroupBox* bestsBox_ = nullptr;
  QLabel* summary_ = nullptr;
  QLabel* patternsSet_ = nullptr;
  QChartView* strikesChart_ = nullptr;
  QChartView* bassChart_ = nullptr;
  QBoxLayout* chartsRow_ = nullptr;
  QPushButton* exportBtn_ = nullptr;
  QPushButton* closeBtn_ = nullptr;
  bool chartsStale_ = true;
  // The casts of the lake the charts show (empty name: every lake), read
  // once per lake chosen: a change of grouping only counts them again.
  std::optional<QString> patternLake_;
  PatternCasts patternCasts_;
};

// The help menu's "Angler's Logbook": the window over the player's log,
// shown with MainTimer held, or the message that says why it cannot be.
void AnglersLogbook1Click(Game& g, QWidget* parent);

}  // namespace lwk
