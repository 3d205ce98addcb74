#pragma once
// The Controls dialog: which key steers each of the eight directions and
// which sets the hook. A row's button takes the next key pressed; a key the
// game already uses, or one bound to another row, is refused with the reason
// under the rows and the row keeps its key.

#include <QDialog>
#include <array>

#include "shell/KeyBindings.h"

class QLabel;
class QPushButton;

namespace lwk {

class TControls : public QDialog {
  Q_OBJECT
 public:
  TControls(const KeyBindings& keys, QWidget* parent);

  const KeyBindings& bindings() const { return keys_; }
  QPushButton* slotButton(int slot) const { return buttons_[static_cast<size_t>(slot)]; }
  QPushButton* defaultsBtn() const { return defaults_; }
  QPushButton* okBtn() const { return ok_; }
  QLabel* note() const { return note_; }
  // The row waiting for a key, -1 for none.
  int capturing() const { return capturing_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void capture(int slot);
  void keyPressed(int key, Qt::KeyboardModifiers modifiers);
  void showKeys();

  KeyBindings keys_;
  std::array<QPushButton*, kBindingSlots> buttons_{};
  QPushButton* defaults_ = nullptr;
  QPushButton* ok_ = nullptr;
  QLabel* note_ = nullptr;
  int capturing_ = -1;
};

}  // namespace lwk
