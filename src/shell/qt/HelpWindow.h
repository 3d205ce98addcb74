#pragma once
// The game's own help window: the topics of LWKHELP.HLP in a list, the chosen
// topic's text beside it, links between topics.

#include <QDialog>

#include "shell/HelpText.h"

class QListWidget;
class QTextBrowser;

namespace lwk {

class HelpWindow : public QDialog {
  Q_OBJECT
 public:
  // The topics come from the help file at that path (the game folder's
  // LWKHELP.HLP); a window with none says so when it is opened.
  explicit HelpWindow(const std::string& helpFile, QWidget* parent = nullptr);
  // Opens the window at a topic (1 = contents).
  void showTopic(int number);
  bool loaded() const { return !topics_.isEmpty(); }

 private:
  void show(int number);
  QList<HelpTopic> topics_;
  QListWidget* list_;
  QTextBrowser* text_;
};

}  // namespace lwk
