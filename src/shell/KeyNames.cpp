/*
 * Gives keys their readable Qt names for the texts telling the player which key steers the boat or
 * sets the hook.
 */
#include "shell/KeyNames.h"

#include <QKeySequence>

#include "shell/Game.h"

namespace lwk {

std::string KeyName(int key) {
  if (key == 0) return {};
  return QKeySequence(key).toString(QKeySequence::PortableText).toStdString();
}

std::string HookSetKeyName(const Game& g) {
  return KeyName(g.HookSetKey);
}

std::string DirectionKeyName(const Game& g, int direction) {
  return KeyName(g.DirectionKeys[static_cast<size_t>(direction & 7)]);
}

}  // namespace lwk
