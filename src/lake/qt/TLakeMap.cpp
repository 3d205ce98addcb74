#include "lake/qt/TLakeMap.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPainter>
#include <QShowEvent>
#include <algorithm>

#include "lake/BoatSprite.h"
#include "lake/LakeMap.h"
#include "shell/Game.h"

namespace lwk {

// A tool window of the main window: it stays above it while the keys go
// back to the main window to steer the boat.
TLakeMap::TLakeMap(Game& game, QWidget* parent) : QWidget(parent, Qt::Tool), game_(game) {
  setObjectName("TLakeMap");
  setWindowTitle(QString::fromStdString(game_.lake.LakeMapCaption));
  resize(371, 342);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TLakeMap::refresh() {
  setWindowTitle(QString::fromStdString(game_.lake.LakeMapCaption));
  // Another lake may be open now: its own catches.
  if (catchBox_ && catchBox_->isChecked()) readCatches();
  update();
}

void TLakeMap::setCatchSource(MapCatchSource source) {
  catchSource_ = std::move(source);
  if (!catchBox_) {
    catchBox_ = new QCheckBox("My Catches", this);
    catchBox_->setObjectName("CatchLayer");
    // The keys stay with the boat: the switch never takes the focus.
    catchBox_->setFocusPolicy(Qt::NoFocus);
    catchBox_->setAutoFillBackground(true);
    catchBox_->setToolTip("Marks the places on this lake where you landed fish");
    connect(catchBox_, &QCheckBox::toggled, this, [this](bool on) { setCatchLayer(on); });
  }
  catchBox_->setVisible(static_cast<bool>(catchSource_));
  placeCatchBox();
}

void TLakeMap::setCatchLayer(bool on) {
  if (catchBox_ && catchBox_->isChecked() != on) {
    catchBox_->setChecked(on);  // comes back here through toggled
    return;
  }
  if (on)
    readCatches();
  else
    catches_.clear();
  update();
}

void TLakeMap::readCatches() {
  catches_.clear();
  std::string note;
  if (catchSource_) catches_ = catchSource_(game_.lake.LakeChecksum, &note);
  int fish = 0;
  for (const MapCatch& c : catches_) fish += c.fish;
  if (catchBox_) {
    catchBox_->setText(QString("My Catches (%1)").arg(fish));
    catchBox_->setToolTip(note.empty() ? QString("Marks the places on this lake where you landed fish")
                                       : QString::fromStdString(note));
    catchBox_->adjustSize();
    placeCatchBox();
  }
}

void TLakeMap::placeCatchBox() {
  if (!catchBox_) return;
  catchBox_->adjustSize();
  catchBox_->move(4, height() - catchBox_->height() - 4);
}

void TLakeMap::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous()) return;  // restored from the task bar: no new look
  move(0, 0);
  LakeMapFormShow(game_);
  setWindowTitle(QString::fromStdString(game_.lake.LakeMapCaption));
  // The catches logged since the map was last open.
  if (catchBox_ && catchBox_->isChecked()) readCatches();
  update();
}

void TLakeMap::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QImage& map = game_.lake.LakeMapImage;
  if (map.isNull()) {
    p.fillRect(rect(), Qt::white);
    return;
  }
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  p.drawImage(rect(), map);
  if (catches_.empty()) return;
  // Each cell where fish were landed: a dot that grows with the number of
  // fish, red where one of them weighed 5 pounds or more.
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(Qt::black, 1));
  for (const MapCatch& c : catches_) {
    if (c.col < 0 || c.col >= kLakeCells || c.row < 0 || c.row >= kLakeCells) continue;
    const QPointF at((c.col + 0.5) * width() / kLakeCells, (c.row + 0.5) * height() / kLakeCells);
    const double r = 2.5 + std::min(c.fish, 5) * 0.8;
    p.setBrush(c.heaviest >= 5.0 ? QColor(0xe0, 0x20, 0x10) : QColor(0xff, 0xb0, 0x00));
    p.drawEllipse(at, r, r);
  }
}

void TLakeMap::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeCatchBox();
  if (!isVisible()) return;
  game_.port.processEvents();
  if (game_.view.lakeVisible) DrawBoat(game_);
}

void TLakeMap::keyPressEvent(QKeyEvent*) {
  if (onRaiseMainWindow) {
    onRaiseMainWindow();
    return;
  }
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "TForm1") {
      w->raise();
      w->activateWindow();
      return;
    }
}

}  // namespace lwk
