/*
 * Builds the weigh-in dialog as a fixed layout of labels and buttons, then fills it each time it
 * opens from text the core has already prepared in the game's weigh-in view. The constructor only
 * places the widgets; showEvent calls syncFromGame, which copies the strings in, rewraps the
 * lunker line, and shows the What Worked button only at Novice level, growing the window to hold
 * it. Every button except OK passes the shared game to a handler, and OK just accepts the dialog.
 */
#include "tournament/qt/TWeighMe.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "fishing/WhatWorked.h"
#include "shell/Game.h"
#include "tournament/WeighIn.h"

namespace lwk {

namespace {

// Sunken labels are the framed value panels, with their text centred; the others keep Qt's plain
// label style.
QLabel* Label(QWidget* parent, const char* name, const QString& text, const QRect& r, bool sunken = false) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setGeometry(r);
  if (sunken) {
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
  }
  return l;
}

QPushButton* Button(QWidget* parent, const char* name, const char* text, const QRect& r) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setGeometry(r);
  // With auto-default off, a focused button does not take over Enter, so Enter stays with OK,
  // which the constructor makes the default.
  b->setAutoDefault(false);
  return b;
}

// The lunker line wraps only between its phrases: the award, the winner's
// name and the fish ("with a 4.00 lb. fish.") each stay on one line, their
// words joined by no-break spaces.
QString LunkerLine(const std::string& text) {
  // The award text has 39 characters, so the name starts at index 40: a three-letter name puts "
  // with a " at 43, and the name is substr(40, 3).
  static const std::string kAward = "The $1000 daily lunker award was won by";
  static const std::string kFish = " with a ";
  const std::size_t fish = text.rfind(kFish);
  // Text without the award prefix, or without " with a " after it, is shown unchanged and wraps at
  // any space.
  if (text.rfind(kAward + " ", 0) != 0 || fish == std::string::npos || fish < kAward.size())
    return QString::fromStdString(text);
  auto phrase = [](const std::string& words) {
    QString q = QString::fromStdString(words);
    q.replace(QLatin1Char(' '), QChar(QChar::Nbsp));
    return q;
  };
  const std::string name = text.substr(kAward.size() + 1, fish - kAward.size() - 1);
  // Only the two plain spaces joining the phrases can break. The fish phrase starts at fish + 1,
  // which drops the leading space of " with a ".
  return phrase(kAward) + ' ' + phrase(name) + ' ' + phrase(text.substr(fish + 1));
}

// Base height of the window: the button bar at y 270, 48 high, ends exactly here.
constexpr int kHeight = 318;
// Extra height at Novice: the What Worked button sits 4 px below the base height and is 28 high,
// ending 32 px down, inside these 36.
constexpr int kWhatWorkedRow = 36;

}  // namespace

TWeighMe::TWeighMe(Game& game, QWidget* parent) : QDialog(parent), game_(game) {
  setObjectName("TWeighMe");
  setWindowTitle("Day 1 Weigh-In Results");
  // Starts at the base height; syncFromGame sets the real height once the play level is known.
  setFixedSize(427, kHeight);

  Panel2_ = Label(this, "Panel2", "", QRect(0, 0, 427, 30), true);
  QFont big = Panel2_->font();
  big.setPointSize(12);
  big.setBold(true);
  Panel2_->setFont(big);

  // Five fish rows, 20 px apart from y 40, so the fifth row sits at y 120.
  for (int i = 0; i < 5; ++i) {
    const int y = 40 + 20 * i;
    FishType_[static_cast<size_t>(i)] =
        Label(this, qPrintable(QString("FishType%1").arg(i + 1)), "", QRect(16, y, 100, 18));
    FWgt_[static_cast<size_t>(i)] = Label(this, qPrintable(QString("F%1Wgt").arg(i + 1)), "", QRect(120, y, 100, 18));
  }
  Label(this, "Label2", "Total Weight", QRect(236, 44, 110, 18));
  TotalWgt_ = Label(this, "TotalWgt", "", QRect(352, 44, 70, 18));
  Label(this, "Label3", "Dead Fish Penalty", QRect(236, 70, 110, 18));
  Penalties_ = Label(this, "Penalties", "", QRect(352, 70, 70, 18));
  Label(this, "Label1", "Final Weight", QRect(236, 96, 110, 18));
  FinalWgt_ = Label(this, "FinalWgt", "", QRect(352, 96, 70, 18));
  QFont bold = FinalWgt_->font();
  bold.setBold(true);
  FinalWgt_->setFont(bold);

  auto* bevel = new QFrame(this);
  bevel->setObjectName("Bevel1");
  bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  bevel->setGeometry(8, 144, 411, 4);
  auto* title = Label(this, "Label4", "Total Tournament Weight", QRect(8, 150, 411, 18));
  title->setAlignment(Qt::AlignCenter);
  title->setFont(bold);
  const char* dayNames[] = {"Day 1", "Day 2", "Day 3", "Total"};
  const char* labelNames[] = {"Label5", "Label6", "Label7", "Label8"};
  const char* panelNames[] = {"Day1Panel", "Day2Panel", "Day3Panel", "TotPanel"};
  // Four columns 100 px apart from x 24. The first three panels are the days and the last is the
  // total; all show "0" until the first sync.
  for (int i = 0; i < 4; ++i) {
    const int x = 24 + 100 * i;
    Label(this, labelNames[i], dayNames[i], QRect(x, 170, 80, 16))->setAlignment(Qt::AlignCenter);
    QLabel* p = Label(this, panelNames[i], "0", QRect(x, 188, 80, 24), true);
    if (i < 3)
      DayPanel_[static_cast<size_t>(i)] = p;
    else
      TotPanel_ = p;
  }
  LunkerPanel_ = Label(this, "LunkerPanel", "", QRect(4, 220, 419, 44), true);
  // Wrapping is needed because the lunker line is longer than the 419 px panel; LunkerLine decides
  // where breaks may fall.
  LunkerPanel_->setWordWrap(true);

  auto* panel1 = new QFrame(this);
  panel1->setObjectName("Panel1");
  panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel1->setGeometry(0, 270, 427, 48);
  PrintBtn_ = Button(panel1, "PrintBtn", "&Print Day's Results", QRect(6, 10, 124, 28));
  SeeStatsBtn_ = Button(panel1, "SeeStatsBtn", "&See Stats", QRect(134, 10, 76, 28));
  ViewBtn_ = Button(panel1, "ViewBtn", "&View Current Standings", QRect(214, 10, 146, 28));
  OkBtn_ = Button(panel1, "OkBtn", "&OK", QRect(364, 10, 57, 28));
  OkBtn_->setDefault(true);
  // The handlers take the game, not this dialog, so they act on the game state the window was
  // built with.
  connect(PrintBtn_, &QPushButton::clicked, this, [this] { WeighInPrintBtnClick(game_); });
  connect(SeeStatsBtn_, &QPushButton::clicked, this, [this] { SeeStatsBtnClick(game_); });
  connect(ViewBtn_, &QPushButton::clicked, this, [this] { ViewBtnClick(game_); });
  connect(OkBtn_, &QPushButton::clicked, this, &QDialog::accept);
  // The Novice's look back at the day, on a row of its own below.
  WhatWorkedBtn_ = Button(this, "WhatWorkedBtn", "What &Worked Today", QRect(134, kHeight + 4, 160, 28));
  connect(WhatWorkedBtn_, &QPushButton::clicked, this, [this] { WhatWorkedBtnClick(game_); });
}

// Copies the view's ready-made strings as they are; nothing is computed or formatted here apart
// from the lunker line.
void TWeighMe::syncFromGame() {
  const WeighInView& v = game_.tour.weighIn;
  setWindowTitle(QString::fromStdString(v.caption));
  Panel2_->setText(QString::fromStdString(v.panel2));
  for (size_t i = 0; i < 5; ++i) {
    FishType_[i]->setText(QString::fromStdString(v.fishType[i]));
    FWgt_[i]->setText(QString::fromStdString(v.fishWeight[i]));
  }
  TotalWgt_->setText(QString::fromStdString(v.totalWgt));
  Penalties_->setText(QString::fromStdString(v.penalties));
  FinalWgt_->setText(QString::fromStdString(v.finalWgt));
  for (size_t i = 0; i < 3; ++i) DayPanel_[i]->setText(QString::fromStdString(v.dayPanel[i]));
  TotPanel_->setText(QString::fromStdString(v.totPanel));
  LunkerPanel_->setText(LunkerLine(v.lunkerPanel));
  // The button's visibility and the window's height change together, so a hidden button never
  // leaves an empty row at the bottom.
  const bool novice = game_.prefs.PlayLevel == Novice;
  WhatWorkedBtn_->setVisible(novice);
  setFixedSize(427, novice ? kHeight + kWhatWorkedRow : kHeight);
}

void TWeighMe::showEvent(QShowEvent* e) {
  // The sync runs before the base handler, so the first paint already shows this day's figures and
  // the right height.
  syncFromGame();
  QDialog::showEvent(e);
}

}  // namespace lwk
