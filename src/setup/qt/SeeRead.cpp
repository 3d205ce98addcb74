/*
 * Shows a text file in a read-only, fixed-pitch memo and prints it or saves it as a PDF. LoadFile
 * reads the file within a size limit and normalises its line breaks. BitBtn2Click uses the
 * SetupDialogs interface to pick a printer, or a PDF file when no printer exists. It then hands
 * the memo's lines to PrintLines, which lays them out page by page.
 */
#include "setup/qt/SeeRead.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <climits>

#include "setup/SetupRules.h"
#include "setup/qt/SetupDialogs.h"
#include "shell/OutsideFile.h"

namespace lwk::setup {

TSeeRead::TSeeRead(SetupDialogs& dialogs, QWidget* parent) : QDialog(parent), dialogs_(dialogs) {
  setWindowTitle(QStringLiteral("README.TXT"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  layout->addWidget(Memo1, 1);

  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  auto* buttons = new QHBoxLayout(Panel1);
  buttons->addStretch(1);
  BitBtn1 = new QPushButton(QStringLiteral("&OK"), Panel1);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(QStringLiteral("&Print"), Panel1);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  buttons->addWidget(BitBtn1);
  buttons->addWidget(BitBtn2);
  buttons->addStretch(1);
  layout->addWidget(Panel1);

  // Wide enough for the read-me's 72 columns in the fixed-pitch font, so its
  // tables are not broken up by wrapping; never narrower than 435 pixels.
  const int columns = Memo1->fontMetrics().horizontalAdvance(QString(74, 'M'));
  // The width adds the scroll bar, both frame edges and 16 pixels of room: with an 8-pixel 'M', a
  // 15-pixel scroll bar and a 1-pixel frame, that is 592 + 15 + 2 + 16 = 625 pixels.
  const int frame = Memo1->verticalScrollBar()->sizeHint().width() + 2 * Memo1->frameWidth() + 16;
  resize(std::max(435, columns + frame), 300);

  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
  connect(BitBtn2, &QPushButton::clicked, this, &TSeeRead::BitBtn2Click);
}

bool TSeeRead::LoadFile(const QString& path) {
  Memo1->clear();
  const OutsideFile file = ReadOutsideFile(QFile::encodeName(path).toStdString(), kReadmeMaxBytes);
  // A file that cannot be read leaves the memo empty.
  if (!file) return false;
  QString text = QString::fromUtf8(file->data(), static_cast<qsizetype>(file->size()));
  // CRLF pairs are replaced before lone CRs; the other order would turn each CRLF into two line
  // breaks.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace('\r', '\n');
  Memo1->setPlainText(text);
  return true;
}

void TSeeRead::BitBtn2Click() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("README.TXT"));
  printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
  // With a printer, the print dialog lets the user choose one or cancel; without one, the user may
  // save a PDF file instead.
  if (dialogs_.HasPrinter()) {
    if (!dialogs_.ConfirmPrint(printer)) return;
  } else {
    if (dialogs_.Show(SetupBox::Confirm,
                      QStringLiteral("No printer is installed.\r\rWould you like to save the README file as a PDF "
                                     "document instead?"),
                      SetupButtons::YesNo) != SetupAnswer::Yes) {
      return;
    }
    const QString path = dialogs_.AskPdfFile(QDir::home().filePath(QStringLiteral("readme.pdf")));
    // An empty path means the save dialog was cancelled.
    if (path.isEmpty()) return;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
  }
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  // The wait cursor is restored whatever PrintLines returns.
  const bool printed = PrintLines(printer, Memo1->toPlainText().split('\n'));
  QGuiApplication::restoreOverrideCursor();
  if (!printed) {
    dialogs_.Show(SetupBox::Error, QStringLiteral("ERROR: Unable to print the README file."), SetupButtons::Ok);
  }
}

bool PrintLines(QPrinter& printer, const QStringList& lines) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSize(10);
  painter.setFont(font);
  const QRect page = painter.viewport();
  const int width = page.width();
  const int height = page.height();
  const int lineHeight = painter.fontMetrics().lineSpacing();
  const int flags = Qt::TextWordWrap | Qt::TextExpandTabs | Qt::AlignLeft | Qt::AlignTop;
  int y = 0;
  for (const QString& line : lines) {
    // Each line's height is its wrapped height at the page width, never less than one line
    // spacing; an empty line takes one spacing and draws nothing.
    const int h =
        line.isEmpty()
            ? lineHeight
            : std::max(lineHeight, painter.boundingRect(QRect(0, 0, width, INT_MAX / 2), flags, line).height());
    // A line that does not fit starts a new page unless it is already at the top, so a line taller
    // than a page is still drawn instead of asking for pages without end. On a 1000-unit page with
    // 40-unit lines, a line at y 980 moves to a new page.
    if (y > 0 && y + h > height) {
      // A failed page break ends printing with false.
      if (!printer.newPage()) return false;
      y = 0;
    }
    if (!line.isEmpty()) painter.drawText(QRect(0, y, width, h), flags, line);
    y += h;
  }
  // The result of finishing the painter is the result of the whole print.
  return painter.end();
}

}  // namespace lwk::setup
