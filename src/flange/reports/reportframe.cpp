#include "flange/reports/reportframe.h"

#include "app/printheader.h"
#include "app/reportpage.h"
#include "kit/canvas.h"

namespace flange {

ReportWriter& ReportWriter::at(double designY) {
  c_.setCurrentX(c_.scaleLeft());
  c_.setCurrentY(static_cast<float>(designY * scale_));
  return *this;
}

double ReportWriter::designY() const { return c_.currentY() / scale_; }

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

// Every page of a report carries the shared header: a header window still
// loaded from the page before is unloaded so that loading it prints again.
double openReportPage(const QString& title) {
  kit::Forms::unload(QString::fromLatin1(printheader::kName));
  return app::startReportPage(title);
}

}  // namespace flange
