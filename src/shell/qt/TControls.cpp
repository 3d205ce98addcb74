/*
 * Runs the Controls dialog over a working copy of the key bindings. Clicking a row's button sets
 * `capturing_` to that slot. The dialog filters every row button's key events and sends the next
 * key to `keyPressed`. `keyPressed` either stores the key or shows the refusal text. After each
 * change, `showKeys` repaints every button from `keys_` and `capturing_`. The caller reads the
 * result through `bindings()` once the dialog is accepted.
 */
#include "shell/qt/TControls.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lwk {

TControls::TControls(const KeyBindings& keys, QWidget* parent) : QDialog(parent), keys_(keys) {
  setObjectName("TControls");
  setWindowTitle("Controls");
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* intro = new QLabel("Click a row, then press the key it should take.", this);
  layout->addWidget(intro);
  auto* grid = new QGridLayout;
  for (int slot = 0; slot < kBindingSlots; ++slot) {
    // Only the hook-set slot moves down one grid row, so the row just before it is left empty.
    const int row = slot == kHookSetSlot ? slot + 1 : slot;  // a gap before the hook set
    grid->addWidget(new QLabel(QString::fromStdString(SlotName(slot)), this), row, 0);
    auto* b = new QPushButton(this);
    b->setObjectName(QString("Key%1").arg(slot));
    b->setMinimumWidth(110);
    // Without this, a focused row button would become the default and be clicked by Return.
    b->setAutoDefault(false);
    // Key presses aimed at a row button pass through `eventFilter` before the button sees them.
    b->installEventFilter(this);
    connect(b, &QPushButton::clicked, this, [this, slot] { capture(slot); });
    buttons_[static_cast<size_t>(slot)] = b;
    grid->addWidget(b, row, 1);
  }
  // An empty grid row otherwise collapses to nothing, so row 8 is held at 8 pixels.
  grid->setRowMinimumHeight(8, 8);
  layout->addLayout(grid);
  auto* always = new QLabel("The arrow keys and the numeric keypad always steer as well.", this);
  layout->addWidget(always);
  note_ = new QLabel(this);
  note_->setObjectName("Note");
  note_->setStyleSheet("QLabel#Note { color: #b00000; }");
  note_->setWordWrap(true);
  note_->setMinimumHeight(note_->fontMetrics().lineSpacing() * 2);
  layout->addWidget(note_);
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  defaults_ = box->addButton("Defaults", QDialogButtonBox::ResetRole);
  ok_ = box->button(QDialogButtonBox::Ok);
  connect(defaults_, &QPushButton::clicked, this, [this] {
    // Resets only the dialog's working copy; the caller's bindings change only through
    // `bindings()` after OK.
    keys_ = KeyBindings{};
    capturing_ = -1;
    note_->clear();
    showKeys();
  });
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(box);
  showKeys();
}

void TControls::capture(int slot) {
  capturing_ = slot;
  note_->clear();
  showKeys();
}

void TControls::showKeys() {
  for (int slot = 0; slot < kBindingSlots; ++slot) {
    QPushButton* b = buttons_[static_cast<size_t>(slot)];
    b->setText(slot == capturing_ ? QString("Press a key...") : QString::fromStdString(KeyName(keys_.slot(slot))));
    b->setDown(slot == capturing_);
  }
}

bool TControls::eventFilter(QObject* watched, QEvent* e) {
  // While a row waits, every key goes to it: Tab, Return and the letters of
  // the buttons' shortcuts included. Escape gives up the wait.
  if (capturing_ >= 0 && (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride)) {
    // The ShortcutOverride is also accepted and swallowed, so a shortcut such as the Defaults
    // button's letter cannot fire while a row waits.
    auto* k = static_cast<QKeyEvent*>(e);
    e->accept();
    if (e->type() == QEvent::KeyPress && !k->isAutoRepeat()) keyPressed(k->key(), k->modifiers());
    return true;
  }
  return QDialog::eventFilter(watched, e);
}

void TControls::keyPressed(int key, Qt::KeyboardModifiers modifiers) {
  // The slot is read before any branch, since every branch clears `capturing_`.
  const int slot = capturing_;
  if (key == Qt::Key_Escape) {
    capturing_ = -1;
    showKeys();
    return;
  }
  // A lone Shift, Ctrl or Alt may be the start of a combination: the row waits on.
  if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_AltGr ||
      key == Qt::Key_Meta)
    return;
  // Shift and Ctrl reach `KeyRefusal` as one flag. A non-empty result is the reason shown, and the
  // row then keeps its old key.
  const std::string refusal =
      KeyRefusal(keys_, slot, key, modifiers.testFlag(Qt::AltModifier),
                 modifiers.testFlag(Qt::ShiftModifier) || modifiers.testFlag(Qt::ControlModifier),
                 modifiers.testFlag(Qt::KeypadModifier));
  if (!refusal.empty()) {
    note_->setText(QString::fromStdString(refusal));
    capturing_ = -1;
    showKeys();
    return;
  }
  keys_.slot(slot) = key;
  capturing_ = -1;
  note_->clear();
  showKeys();
}

}  // namespace lwk
