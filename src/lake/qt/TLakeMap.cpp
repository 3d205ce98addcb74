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

namespace {
const char* const kLegend =
    "Marks the places on this lake where you landed fish: red where a bass weighed 5 lb or more, orange for "
    "lighter bass, grey where only other fish were landed; the more fish, the darker the mark";
}  // namespace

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
    catchBox_->setToolTip(kLegend);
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
    catchBox_->setToolTip(note.empty() ? QString(kLegend) : QString::fromStdString(note));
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
  // One square mark per cell where fish were landed, about a cell wide,
  // coloured by the heaviest bass there (other species all alike) and
  // darker the more fish the cell gave up.
  const double side = markSize();
  const bool outline = side >= 6;
  p.setPen(outline ? QPen(QColor(0, 0, 0, 160), 1) : Qt::NoPen);
  for (const MapCatch& c : catches_) {
    if (c.col < 0 || c.col >= kLakeCells || c.row < 0 || c.row >= kLakeCells) continue;
    const QPointF at((c.col + 0.5) * width() / kLakeCells, (c.row + 0.5) * height() / kLakeCells);
    QColor colour = c.bass == 0 ? otherFishColour() : c.heaviestBass >= 5.0 ? bigBassColour() : bassColour();
    if (c.fish >= 5)
      colour = colour.darker(150);
    else if (c.fish >= 2)
      colour = colour.darker(120);
    p.setBrush(colour);
    p.drawRect(QRectF(at.x() - side / 2, at.y() - side / 2, side, side));
  }
  // The boat, its trail and the lettered marks stay on top of the catches.
  if (marksKey_ != map.cacheKey()) {
    marks_ = MapMarksLayer(game_);
    marksKey_ = map.cacheKey();
  }
  p.drawImage(rect(), marks_);
}

double TLakeMap::markSize() const {
  const double cell = std::min(width(), height()) / static_cast<double>(kLakeCells);
  return std::max(3.0, cell);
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
