#include "flange/reports/reportframe.h"

#include <QDate>
#include <QLocale>

#include "app/formmain.h"
#include "kit/canvas.h"
#include "kit/pageprinter.h"
#include "kit/ui/msgbox.h"

namespace flange {

ReportWriter& ReportWriter::at(double designY) {
  c_.setCurrentX(c_.scaleLeft());
  c_.setCurrentY(static_cast<float>(designY * scale_));
  return *this;
}

ReportWriter& ReportWriter::col(int column) {
  c_.tab(column);
  return *this;
}

ReportWriter& ReportWriter::put(const QString& text) {
  c_.printText(text);
  return *this;
}

void ReportWriter::end() { c_.newLine(); }
void ReportWriter::bold(bool on) { c_.setFontBold(on); }
void ReportWriter::size(double points) { c_.setFontSize(points); }

void ReportWriter::spacer() {
  size(1);
  line(QStringLiteral(" "));
  size(8);
}

void ReportWriter::rule() { line(QString(22, QLatin1Char(' ')) + QString(95, QLatin1Char('_'))); }

// Until the shared page header of the print services is in, this prints the
// same header lines, the version at the right so that it clears the name.
double openReportPage(const QString& title) {
  formmain* menu = app::mainMenu();
  menu->setProgname(title);
  kit::PagePrinter& pr = kit::printer();
  if (!pr.isPrinting()) {
    pr.setDocumentName(title);
    const QString paper = menu->pagetype();
    if (paper == QLatin1String("letter")) pr.setPaper(kit::Paper::Letter);
    else if (paper == QLatin1String("quarto")) pr.setPaper(kit::Paper::Quarto);
    else if (paper == QLatin1String("a4")) pr.setPaper(kit::Paper::A4);
  }
  kit::Canvas& c = pr.page();
  const double scale = pr.scaleHeight() / 15000.0;
  ReportWriter w(c, scale);
  c.setFont(QStringLiteral("Arial"), 8);
  w.line(QStringLiteral(" "));
  w.bold(true);
  w.size(14);
  w.at(445).col(8).put(QStringLiteral("KARVELL - Piping Engineering, Design and Analysis"));
  w.bold(false);
  w.size(8);
  w.at(600).col(122).put(QStringLiteral("Version:  ") + menu->progversion());
  w.bold(true);
  w.size(12);
  w.at(700).col(9).line(title);
  w.size(8);
  w.line(QString(23, QLatin1Char(' ')) + QString(108, QLatin1Char('_')));
  w.bold(false);
  const QLocale c_locale = QLocale::c();
  w.at(1523).col(15).put(QStringLiteral("Calculation by: ____________________"));
  w.col(60).put(QStringLiteral("Checked by: ______________________"));
  w.col(110);
  c.nextZone();
  w.line(c_locale.toString(QDate::currentDate(), QStringLiteral("dddd,MMM d,yyyy")));
  return scale;
}

void printKeyDiagram(double x, double y, double widthTwips, double heightTwips,
                     const std::function<void(kit::Canvas&)>& draw) {
  kit::PagePrinter& pr = kit::printer();
  try {
    pr.drawPicture(x, y, widthTwips, heightTwips, draw);
  } catch (const kit::PrintError&) {
    throw;
  } catch (const std::exception& e) {
    kit::msgBox(QStringLiteral("PrintPicture failed") + QString::fromLocal8Bit(e.what()));
  }
}

}  // namespace flange
