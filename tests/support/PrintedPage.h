#pragma once
// A printout through Qt's own printer into a PDF file, with the box of every
// text measured by the printer's font metrics at 300 dots per inch, so a test
// can check that no text of a row runs into the next one.

#include <QFontMetricsF>
#include <QPrinter>
#include <QProcess>
#include <QRectF>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "shell/qt/QtPort.h"
#include "support/TestPort.h"

namespace lwk {

struct PrintedBox {
  QRectF ink;  // the ink of the text on the page, in dots
  int x = 0;
  int y = 0;
  std::string text;
};

// Forwards to a real PDF canvas and measures each text with the face it is set in.
class MeasuringCanvas : public PrinterCanvas {
 public:
  MeasuringCanvas(std::unique_ptr<PrinterCanvas> pdf, std::vector<PrintedBox>& boxes)
      : pdf_(std::move(pdf)), boxes_(boxes) {
    metricsDevice_.setOutputFormat(QPrinter::PdfFormat);
    metricsDevice_.setResolution(kPrintDotsPerInch);
  }
  void setFont(const std::string& name, int pointSize, bool bold) override {
    font_ = PrintFont(name, pointSize, bold);
    pdf_->setFont(name, pointSize, bold);
  }
  void textOut(int x, int y, const std::string& text) override {
    const QFontMetricsF fm(font_, &metricsDevice_);
    const QString s = QString::fromStdString(text);
    // The text's top-left is (x, y): its baseline lies one ascent lower.
    QRectF ink = fm.tightBoundingRect(s).translated(x, y + fm.ascent());
    // Leading and trailing spaces take room too.
    ink.setLeft(std::min(ink.left(), static_cast<qreal>(x)));
    ink.setRight(std::max(ink.right(), x + fm.horizontalAdvance(s)));
    boxes_.push_back({ink, x, y, text});
    pdf_->textOut(x, y, text);
  }
  int pageWidth() const override { return pdf_->pageWidth(); }
  int pageHeight() const override { return pdf_->pageHeight(); }
  int textHeight(const std::string& text) const override { return pdf_->textHeight(text); }
  void newPage() override { pdf_->newPage(); }
  bool endDoc() override { return pdf_->endDoc(); }

 private:
  std::unique_ptr<PrinterCanvas> pdf_;
  std::vector<PrintedBox>& boxes_;
  QPrinter metricsDevice_{QPrinter::HighResolution};
  QFont font_;
};

// A test port whose printouts become PDF files with their text boxes measured.
struct PdfPrintPort : TestPort {
  QString path;
  std::vector<std::string> titles;
  std::vector<PrintedBox> boxes;
  int pageWidth = 0;
  std::unique_ptr<PrinterCanvas> beginPrint(const std::string& title) override {
    titles.push_back(title);
    boxes.clear();
    auto pdf = PdfCanvas(path, QString::fromStdString(title));
    pageWidth = pdf->pageWidth();
    return std::make_unique<MeasuringCanvas>(std::move(pdf), boxes);
  }
};

// The pairs of texts on one line that touch or overlap, with less than
// `gap` dots between them, as "left | right".
inline QStringList CrowdedTexts(const std::vector<PrintedBox>& boxes, double gap) {
  QStringList crowded;
  for (const PrintedBox& a : boxes)
    for (const PrintedBox& b : boxes) {
      if (&a == &b || a.x > b.x || (a.x == b.x && &a > &b)) continue;
      if (a.ink.bottom() <= b.ink.top() || b.ink.bottom() <= a.ink.top()) continue;  // on different lines
      if (a.ink.right() + gap > b.ink.left())
        crowded << QString::fromStdString(a.text) + " | " + QString::fromStdString(b.text);
    }
  return crowded;
}

// The texts that run past the page's printable width.
inline QStringList TextsOffThePage(const std::vector<PrintedBox>& boxes, int pageWidth) {
  QStringList off;
  for (const PrintedBox& b : boxes)
    if (b.ink.right() > pageWidth) off << QString::fromStdString(b.text);
  return off;
}

// The printed page as a PNG to look at (needs poppler's pdftoppm).
inline void RenderPage(const QString& pdf, const QString& png, int dpi = 100) {
  QString base = png;
  base.chop(4);
  QProcess::execute("pdftoppm", {"-png", "-r", QString::number(dpi), "-singlefile", pdf, base});
}

}  // namespace lwk
