#include "flange/reports/reportframe.h"

#include "app/printheader.h"
#include "app/reportpage.h"
#include "flange/reports/reportsource.h"
#include "kit/canvas.h"
#include "kit/format.h"
#include "kit/formattext.h"
#include "kit/verdictdigits.h"
#include "kit/pageprinter.h"
#include "kit/val.h"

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
namespace {
double gPageScale = 1.0;
}  // namespace

double openReportPage(const QString& title) {
  kit::Forms::unload(QString::fromLatin1(printheader::kName));
  gPageScale = app::startReportPage(title);
  return gPageScale;
}

double lastPageScale() { return gPageScale; }

UnitTexts UnitTexts::of(bool english) {
  const auto L = [](const char* s) { return QString::fromLatin1(s); };
  UnitTexts u;
  u.len = L(english ? " in." : " mm.");
  u.area = L(english ? " in2." : " mm2.");
  u.stress = L(english ? " psi" : " MPa");
  u.pres = L(english ? " psi" : " bar G");
  u.mom = L(english ? " lbf.ft." : " kN.m");
  u.force = L(english ? " lbf." : " kN");
  u.load = L(english ? " lbf." : " N");
  u.loadArm = L(english ? " lbf.in." : " N.mm.");
  return u;
}

namespace {
// The design page's footer row and the height of one 8-point row (twips).
constexpr double kFooterY = 14500;
constexpr double kRowHeight = 167;
}  // namespace

void verdictAndEnd(ReportWriter& w, const QString& verdict, const QString& title) {
  if (w.designY() + 3 * kRowHeight > kFooterY - kRowHeight) {
    w.at(kFooterY).col(120).line(QStringLiteral("Continued"));
    kit::printer().newPage();
    w.setScale(openReportPage(title));
    w.at(2000);
  }
  w.bold(true);
  w.col(16).line(verdict);
  w.bold(false);
  w.spacer();
  w.col(17).line(QStringLiteral("End"));
}

void stressTableHead(ReportWriter& w, bool english, const QString& category) {
  const auto L = [](const char* s) { return QString::fromLatin1(s); };
  w.at(9392);
  w.bold(true);
  const std::pair<int, const char*> head[] = {{14, "STRESSES:"}, {37, "Bolt-up"}, {50, "Allowable"},
                                              {64, "Calc/Allw."}, {82, "Design"}, {96, "Allowable"},
                                              {110, "Calc/Allw."}};
  for (const auto& [c, t] : head) w.col(c).put(L(t));
  w.end();
  w.bold(false);
  const QString unit = L(english ? "psi" : "MPa");
  w.at(9672).col(17).put(category);
  w.col(40).put(L("  ") + unit + L("  ")).col(55).put(L("   ") + unit + L("   ")).col(70).put(L("    %    "));
  w.col(90).put(L(" ") + unit + L("  ")).col(105).put(L("   ") + unit + L("   ")).col(120).line(L("    %    "));
}

void pageTwoFooter(ReportWriter& w) { w.at(kFooterY).col(120).line(QStringLiteral("Page 2 of 2")); }

void pageFooter(ReportWriter& w, const PrintPass& pass) {
  if (pass.pagenum != QLatin1String("1")) return;
  const bool two = pass.twopages == QLatin1String("yes");
  w.at(kFooterY).col(120).line(two ? QStringLiteral("Page 1 of 2") : QStringLiteral("Page 1 of 1"));
  // Both pages of "Copy Plots and Text" go into one document.
  if (two) kit::printer().newPage();
  else app::endReportPage();
}

QString failMark(const ReportSource& s, const QString& percentLabel) {
  return s.red(Win::Out1, percentLabel) ? QStringLiteral(" *FAIL*") : QString();
}

QString percentText(const QString& shown) {
  if (shown.trimmed().isEmpty()) return shown;
  // The decimals the window shows beyond the pattern's one are printed too.
  const double v = kit::Val(shown);
  const QString pattern = QString::fromLatin1(kPercentPattern);
  int more = 0;
  while (more < kit::kMostMoreDecimals && kit::Val(kit::Format(v, kit::withMoreDecimals(pattern, more))) != v) ++more;
  return kit::Format(v, kit::withMoreDecimals(pattern, more));
}

PrintedPair printedPair(const QString& stress, const QString& allow, const char* stressPattern,
                        const char* allowPattern, bool fails) {
  const auto printed = [](const QString& caption, const char* pattern) {
    return [caption, pattern](double, int more) {
      return kit::FormatText(caption, kit::withMoreDecimals(QString::fromLatin1(pattern), more));
    };
  };
  // A printed line runs free: the digits are the window's, with as many
  // more as a double holds where they would still read alike.
  const kit::ShownCheck t = kit::showCheck({kit::Val(stress), kit::Val(allow), fails}, printed(stress, stressPattern),
                                           printed(allow, allowPattern), kit::kMostMoreDecimals);
  return {t.value, t.limit};
}

}  // namespace flange
