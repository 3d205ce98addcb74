#pragma once
// The standings window: the field sorted by total weight, the player's row
// highlighted, the day's title, Print and OK. Chart shows, in the grid's
// place, the day weights of the leaders and the player over the days fished,
// the player's line drawn heavier; Table brings the grid back.

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;
class QChartView;

namespace lwk {

class Game;

class TShowStan : public QDialog {
  Q_OBJECT
 public:
  TShowStan(Game& game, QWidget* parent);
  void syncFromGame();

  QTableWidget* grid() const { return wGrid_; }
  QLabel* title() const { return Label1_; }
  QPushButton* printBtn() const { return PrintBtn_; }
  QPushButton* okBtn() const { return OkBtn_; }
  QPushButton* chartBtn() const { return ChartBtn_; }
  QChartView* chartView() const { return chartView_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  Game& game_;
  QTableWidget* wGrid_ = nullptr;
  QLabel* Label1_ = nullptr;
  QPushButton* PrintBtn_ = nullptr;
  QPushButton* OkBtn_ = nullptr;
  QPushButton* ChartBtn_ = nullptr;
  QChartView* chartView_ = nullptr;

  // Shows the chart (true) or the grid in the same place.
  void showChart(bool on);
  void rebuildChart();
};

}  // namespace lwk
