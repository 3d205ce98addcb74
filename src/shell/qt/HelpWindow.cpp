/*
 * A modeless help dialog shows a topic list beside a text browser, both filled from what
 * ReadHelpFile returns. Choosing a row or clicking a link renders that topic, and showTopic opens
 * the dialog at a given topic.
 */
#include "shell/qt/HelpWindow.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QTextBrowser>

#include "shell/qt/QtPort.h"

namespace lwk {

HelpWindow::HelpWindow(const std::string& helpFile, QWidget* parent) : QDialog(parent) {
  setWindowTitle("Lurewick Help");
  resize(760, 520);
  list_ = new QListWidget(this);
  list_->setMaximumWidth(220);
  text_ = new QTextBrowser(this);
  // The browser does not follow links itself; anchorClicked turns the link's path into a topic
  // number, and a non-numeric path gives 0.
  text_->setOpenLinks(false);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(list_);
  layout->addWidget(text_, 1);
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && row < topics_.size()) show(topics_[row].number);
  });
  connect(text_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { showTopic(url.path().toInt()); });

  topics_ = ReadHelpFile(helpFile);
  for (const HelpTopic& t : topics_) list_->addItem(t.title);
}

void HelpWindow::showTopic(int number) {
  if (topics_.isEmpty()) {
    QMessageBox box(QMessageBox::Critical, "Lurewick", "ERROR: Unable to open the help file LWKHELP.HLP.",
                    QMessageBox::Ok, parentWidget());
    FitTitle(box);
    box.exec();
    return;
  }
  // When the row changes, selecting it renders the topic through currentRowChanged. The direct
  // call below covers the other cases, including a number no topic has.
  for (int i = 0; i < topics_.size(); ++i)
    if (topics_[i].number == number) {
      list_->setCurrentRow(i);
      break;
    }
  show(number);
  // The private show(int) hides the widget's show, so the dialog's own show is called by its
  // qualified name.
  QDialog::show();
  raise();
  activateWindow();
}

void HelpWindow::show(int number) {
  text_->setHtml(HelpTopicHtml(topics_, number));
}

}  // namespace lwk
