#pragma once
// The page frame of the flange reports: rows at design twips (a page laid out
// 15000 twips high, scaled to the printable height), text at character
// columns of the current font, bold headings, the spacer and rule lines.
#include <QString>
#include <functional>

namespace kit {
class Canvas;
}

namespace flange {

class ReportSource;

// The printing pass, as the printed-output window sets it before each run.
struct PrintPass {
  QString scaleplots = QStringLiteral("no");  // "yes": second pass, input data only
  QString twopages = QStringLiteral("no");    // "yes": Copy Plots and Text
  QString pagenum = QStringLiteral("1");      // the page being printed
};

class ReportWriter {
 public:
  ReportWriter(kit::Canvas& c, double scale) : c_(c), scale_(scale) {}
  double scale() const { return scale_; }
  void setScale(double scale) { scale_ = scale; }
  // The current row in design twips.
  double designY() const;
  kit::Canvas& canvas() { return c_; }

  // A row at design Y: the current position goes to the left edge there.
  ReportWriter& at(double designY);
  // Moves to a character column (1 at the left print edge).
  ReportWriter& col(int column);
  ReportWriter& put(const QString& text);
  // Ends the line: the next one starts at the left edge one line lower.
  void end();
  void line(const QString& text) { put(text).end(); }
  void bold(bool on);
  void size(double points);
  // A gap of one 1-point line between two lines.
  void spacer();
  // 22 blanks and 95 underscores on the next line.
  void rule();

 private:
  kit::Canvas& c_;
  double scale_;
};

// Starts a report page through the shared page header (printheader): the
// title into the main menu's progname, the header printed on every page, the
// page scale returned (printable height / 15000). The scale is kept for the
// matching blind's part of page 2 (lastPageScale).
double openReportPage(const QString& title);
double lastPageScale();

// The unit texts printed after formatted values, each with its leading blank.
struct UnitTexts {
  QString len, area, stress, pres, mom, force, load, loadArm;
  static UnitTexts of(bool english);
};

// The verdict (bold, column 16), a spacer and "End". When the notes have run
// too far down, this sheet says "Continued" at the footer row and the verdict
// goes on a new sheet under the same page header.
void verdictAndEnd(ReportWriter& w, const QString& verdict, const QString& title);

// A percentage-of-allowable caption as the stress tables print it
// (" ###0.0"): a percentage below 0.05, which the results window shows as
// ".", prints 0.0; one the window shows with more decimals (a stress a hair
// over its allowable, "100.01") prints them all.
QString percentText(const QString& shown);

// A stress and its allowable as a stress table prints them (each caption
// through its pattern), with the decimals that keep the pair reading as the
// results window's verdict `fails` (never "20000.0  20000.0  *FAIL*").
struct PrintedPair {
  QString stress, allow;
};
PrintedPair printedPair(const QString& stress, const QString& allow, const char* stressPattern,
                        const char* allowPattern, bool fails);
// The pattern percentText fills, for rows that format the caption themselves.
inline constexpr const char* kPercentPattern = " ###0.0";

// What a stress table row prints after a percentage the results window shows
// in red (its stress past its allowable): the colour is lost on paper, so the
// row carries the mark itself. Empty for a row that passes.
QString failMark(const ReportSource& s, const QString& percentLabel);

// The heading of a stress table (Y 9392, bold) and its unit row (Y 9672)
// whose first column reads `category`.
void stressTableHead(ReportWriter& w, bool english, const QString& category);

// "Page 1 of 1" (and the document ends) or "Page 1 of 2" (page 2 follows in
// the same document) at the footer row; nothing on the page-2 pass, whose
// page stays open for what completes it.
void pageFooter(ReportWriter& w, const PrintPass& pass);
// "Page 2 of 2" on the footer row of the page the writer is on.
void pageTwoFooter(ReportWriter& w);

}  // namespace flange
