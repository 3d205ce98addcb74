/*
 * Names keys, reads them back, maps keypad keys to directions, and decides which keys the Controls
 * dialog may put into each of the nine slots. KeyRefusal gives the first reason a key cannot go
 * into a slot, and ValidBindings applies it to every slot's current key with no modifiers held.
 */
#include "shell/KeyBindings.h"

#include <QtCore/qnamespace.h>

#include <QKeySequence>

#include "shell/Game.h"

namespace lwk {

namespace {

// These are indexed by slot: the eight directions clockwise from up, then the hook set.
constexpr const char* kSlotNames[kBindingSlots] = {"Up",        "Up-Right", "Right",   "Down-Right",  "Down",
                                                   "Down-Left", "Left",     "Up-Left", "Set The Hook"};

bool IsModifierKey(int key) {
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
      return true;
    default:
      return false;
  }
}

bool IsArrow(int key) {
  return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}

}  // namespace

int KeypadDirection(int key) {
  // Digits and navigation keys map clockwise from 0 (up) to 7 (up-left), the same order as the
  // binding slots.
  switch (key) {
    case Qt::Key_8:
    case Qt::Key_Up:
      return 0;
    case Qt::Key_9:
    case Qt::Key_PageUp:
      return 1;
    case Qt::Key_6:
    case Qt::Key_Right:
      return 2;
    case Qt::Key_3:
    case Qt::Key_PageDown:
      return 3;
    case Qt::Key_2:
    case Qt::Key_Down:
      return 4;
    case Qt::Key_1:
    case Qt::Key_End:
      return 5;
    case Qt::Key_4:
    case Qt::Key_Left:
      return 6;
    case Qt::Key_7:
    case Qt::Key_Home:
      return 7;
    default:
      return -1;
  }
}

std::string SlotName(int slot) {
  return slot >= 0 && slot < kBindingSlots ? kSlotNames[slot] : "";
}

std::string KeyName(int key) {
  if (key <= 0 || key == Qt::Key_unknown) return "";
  return QKeySequence(key).toString(QKeySequence::PortableText).toStdString();
}

int KeyFromName(const std::string& name) {
  if (name.empty()) return 0;
  const QKeySequence seq = QKeySequence::fromString(QString::fromStdString(name), QKeySequence::PortableText);
  // Only a single key with no modifier is accepted.
  if (seq.count() != 1) return 0;
  const QKeyCombination combo = seq[0];
  if (combo.keyboardModifiers() != Qt::NoModifier) return 0;
  const int key = combo.key();
  // A name must come back unchanged from KeyName, so any other spelling of the key gives 0.
  return KeyName(key) == name ? key : 0;
}

std::string HookSetKeyName(const Game& g) {
  return KeyName(g.HookSetKey);
}

std::string DirectionKeyName(const Game& g, int direction) {
  // The mask wraps the direction, so 9 names slot 1 and -1 names slot 7.
  return KeyName(g.DirectionKeys[static_cast<size_t>(direction & 7)]);
}

std::string KeyRefusal(const KeyBindings& bindings, int slot, int key, bool withAlt, bool withShiftOrCtrl,
                       bool keypad) {
  // The checks run in order, so Alt is judged before Shift or Ctrl, and both before the key
  // itself.
  if (IsModifierKey(key)) return "Shift, Ctrl, Alt and the lock keys cannot be bound.";
  if (withAlt) {
    if (key == Qt::Key_B) return "Alt+B opens the tacklebox.";
    if (key == Qt::Key_S) return "Alt+S saves the game.";
    if (key == Qt::Key_T) return "Alt+T switches the trolling motor.";
    return "Keys held with Alt belong to the game's Alt shortcuts.";
  }
  if (withShiftOrCtrl) return "Keys held with Shift or Ctrl never reach the boat.";
  if (KeyName(key).empty() || key == Qt::Key_Escape) return "This key cannot be bound.";
  if (key == Qt::Key_F1) return "F1 opens the help.";
  if (key == Qt::Key_S) return "S is kept free: Alt+S saves the game.";
  // Space may go only into the hook-set slot.
  if (key == Qt::Key_Space && slot != kHookSetSlot) return "Space never steers the boat.";
  if (keypad && KeypadDirection(key) >= 0) return "The numeric keypad always steers the boat.";
  if (IsArrow(key)) return "The arrow keys always steer the boat.";
  for (int other = 0; other < kBindingSlots; ++other) {
    // A key already in this same slot is not a clash. Otherwise the first other slot that holds
    // the key is the one named.
    if (other == slot || bindings.slot(other) != key) continue;
    if (other == kHookSetSlot) return KeyName(key) + " already sets the hook.";
    return KeyName(key) + " already steers " + SlotName(other) + ".";
  }
  return "";
}

bool ValidBindings(const KeyBindings& bindings) {
  for (int slot = 0; slot < kBindingSlots; ++slot)
    if (!KeyRefusal(bindings, slot, bindings.slot(slot)).empty()) return false;
  return true;
}

}  // namespace lwk
