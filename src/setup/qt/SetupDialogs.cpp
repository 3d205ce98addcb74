/*
 * Implements the setup program's dialog interface with Qt. It covers message boxes whose icon and
 * buttons are chosen by enum, the about box, beeps, event processing and modal dialogs. It also
 * holds the printer and PDF prompts that the read-me viewer uses. Every box is parented to
 * parent_.
 */
#include "setup/qt/SetupDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace lwk::setup {

namespace {

// Texts use CR for line breaks; each CRLF or lone CR becomes LF, so "a\r\rb" shows a blank line
// between a and b.
QString Shown(const QString& text) {
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace('\r', '\n');
  return shown;
}

}  // namespace

SetupAnswer QtSetupDialogs::Show(SetupBox kind, const QString& text, SetupButtons buttons) {
  QMessageBox box(parent_);
  box.setWindowTitle(QApplication::applicationName());
  box.setText(Shown(text));
  switch (kind) {
    case SetupBox::Error:
      box.setIcon(QMessageBox::Critical);
      break;
    case SetupBox::Confirm:
      box.setIcon(QMessageBox::Question);
      break;
    case SetupBox::Information:
      box.setIcon(QMessageBox::Information);
      break;
    case SetupBox::Plain:
      box.setIcon(QMessageBox::NoIcon);
      break;
  }
  switch (buttons) {
    case SetupButtons::Ok:
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case SetupButtons::OkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Ok);
      break;
    case SetupButtons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::Yes);
      break;
  }
  // A short text leaves the box narrower than its title ("SetUp"), which the
  // desktop then cuts: a spacer across the box's layout makes room for the
  // title beside the title bar's buttons. Last, as the buttons lay it out anew.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    // A 40-pixel title, for example, makes the box at least 160 pixels wide.
    constexpr int kTitleBarButtonsWidth = 120;
    const int titleWidth = QFontMetrics(QApplication::font()).horizontalAdvance(box.windowTitle());
    // The spacer takes a new last row spanning every column.
    grid->addItem(new QSpacerItem(titleWidth + kTitleBarButtonsWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  switch (box.exec()) {
    case QMessageBox::Ok:
      return SetupAnswer::Ok;
    case QMessageBox::Yes:
      return SetupAnswer::Yes;
    case QMessageBox::No:
      return SetupAnswer::No;
    case QMessageBox::Cancel:
      return SetupAnswer::Cancel;
    // Any other result, as when the box is closed without a button, gives the box's negative
    // answer: Ok for an Ok-only box, No for Yes/No, Cancel for Ok/Cancel.
    default:
      return buttons == SetupButtons::Ok      ? SetupAnswer::Ok
             : buttons == SetupButtons::YesNo ? SetupAnswer::No
                                              : SetupAnswer::Cancel;
  }
}

void QtSetupDialogs::About(const QString& text) {
  QMessageBox::about(parent_, QStringLiteral("About SetUp"), Shown(text));
}

void QtSetupDialogs::Beep() {
  QApplication::beep();
}

void QtSetupDialogs::ProcessEvents() {
  QApplication::processEvents();
}

int QtSetupDialogs::ExecModal(QDialog& dialog) {
  return dialog.exec();
}

bool QtSetupDialogs::HasPrinter() {
  // True when the system lists at least one printer.
  return !QPrinterInfo::availablePrinterNames().isEmpty();
}

bool QtSetupDialogs::ConfirmPrint(QPrinter& printer) {
  QPrintDialog dialog(&printer, parent_);
  // Accepting the dialog also stores the chosen printer and settings in printer.
  return dialog.exec() == QDialog::Accepted;
}

// An empty string means the user cancelled.
QString QtSetupDialogs::AskPdfFile(const QString& suggestedPath) {
  return QFileDialog::getSaveFileName(parent_, QStringLiteral("Save the read-me as PDF"), suggestedPath,
                                      QStringLiteral("PDF files (*.pdf)"));
}

}  // namespace lwk::setup
