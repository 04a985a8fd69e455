#pragma once
#include <QPointer>
#include <QString>
#include <functional>
#include <initializer_list>

#include "kit/ui/forms.h"

#include <QPushButton>

namespace kit {
class Canvas;
class PagePrinter;
class PictureBox;
}  // namespace kit

namespace app {

// Prints `picture` (its drawing at true size, else its loaded picture) with
// its top-left corner at printcontrol's printposx / printposy (page twips).
// Failures show "PrintPicture failed" with the error number and description
// and the report carries on; a failed picture leaves a gap.
void printpicture(kit::PagePrinter& target, const kit::PictureBox& picture);
// The position printpicture uses: x as a single, y rounded half to even to a
// 16-bit integer. Returns how many of the two do not fit (those are 0).
int picturePosition(const QString& xText, const QString& yText, float& x, float& y);

// The report page protocol. startReportPage writes the title into progname,
// loads printheader (printer set up, header printed) and returns the page
// scale; endReportPage sends the page and unloads printheader.
double startReportPage(const QString& title);
void endReportPage();

// What is said of a print whose run closed before its page was drawn or
// sent: nothing was printed.
extern const char* const kRunClosed;

// The run a print is asked for, taken as Print is pressed. Its report is
// drawn only while the run still stands as it did then: every wait of the
// print (the printer looked up, the PDF file's name asked) comes before the
// page is drawn, the run is asked right after them and again before the
// page is sent or written (kit::PagePrinter::setRunCheck), and a run gone
// makes no page (kRunClosed).
class PrintedRun {
 public:
  // The run whose Print button is `print`: it stands while that button has
  // stayed in use (never greyed nor hidden since) in the same loading of its
  // window. Every module takes Print with its results (an input, option or
  // unit changed, Clear, a data file read, its window closed or resized),
  // and another Execute that changes them follows such a change. A window
  // whose Print stays in use without results says whether they still show
  // (`shown`).
  explicit PrintedRun(QAbstractButton* print, std::function<bool()> shown = {});
  // A window opened from results (a print window, the title dialog): the
  // run it was opened from, or its own showing.
  explicit PrintedRun(const kit::Run& run);
  // A run whose windows the print reads through a source of its own: it
  // stands while `stands` says so.
  explicit PrintedRun(std::function<bool()> stands);
  ~PrintedRun();
  PrintedRun(const PrintedRun&) = delete;
  PrintedRun& operator=(const PrintedRun&) = delete;
  bool live() const;

 private:
  class Watch;
  QPointer<Watch> watch_;
  kit::Run run_;
  bool byRun_ = true;  // false: `shown_` alone says
  std::function<bool()> shown_;
};

// Runs a report routine for `run`. When the printer fails (no printer, file
// not writable, printer refused the job) the report ends there with a
// message naming the report ("was not printed", or "may have printed" where
// its job may have reached the printer), the unfinished document is dropped
// and the print windows are unloaded. Returns false in that case, and where
// the run closed before its page was made (kRunClosed said).
bool runReport(const PrintedRun& run, const std::function<void()>& report);
// The same for a page that prints no run (nothing can close under it).
bool runReport(const std::function<void()>& report);

// Said as the program quits while jobs the printer took have not finished:
// they are left with the print service. Nothing when there are none.
void tellJobsLeft();

// Where a report goes as a PDF when it cannot go to a printer: the data
// directory, and a name of the running module and the report's title
// ("Clamp Connectors - Clamp Connector Design and Analysis ... .pdf").
QString defaultPdfPath(const QString& title);
QString defaultPdfPath(const QString& module, const QString& title);
// Installs the PDF offer (a save-file dialog for that file name, titled with
// what is true: "No default printer is set: save the report as a PDF file"),
// after a message naming the report and the reason when the printer did not
// take it or the print service did not answer ("may have printed" where the
// job was released and the service then fell silent); a message naming the
// report and its job's state when the service answered too late but the job
// reached the printer; and the window shown while the print service is
// waited for.
void installPdfChooser();
// The same with another question for the file (caption, suggested file).
using SaveQuestion = std::function<QString(const QString& caption, const QString& suggested)>;
void installPdfChooser(SaveQuestion ask);

// One report line: the current y at y twips times the page scale, each item
// at its print column of the current font (column 0: straight after the
// previous item), then the next line.
struct ReportItem {
  int column;
  QString text;
};
void printLine(kit::Canvas& c, double y, double scale, std::initializer_list<ReportItem> items);
// Words printed from `column` at y twips times the page scale, broken at
// blanks into lines no wider than `width` twips, `step` twips apart; returns
// the y of the line after the last.
double printWrapped(kit::Canvas& c, double y, double scale, int column, const QString& text, double width,
                    double step);
// The same line where the previous one left the print position.
void printHere(kit::Canvas& c, std::initializer_list<ReportItem> items);
// The report font: Arial at `points` pt, bold or regular.
void reportFont(kit::Canvas& c, double points, bool bold);

// A report page: printLine / printHere / reportFont bound to one canvas and
// its page scale.
class ReportPage {
 public:
  ReportPage(kit::Canvas& c, double scale) : c_(&c), scale_(scale) {}
  void line(double y, std::initializer_list<ReportItem> items) { printLine(*c_, y, scale_, items); }
  void here(std::initializer_list<ReportItem> items) { printHere(*c_, items); }
  void font(double points, bool bold) { reportFont(*c_, points, bold); }
  kit::Canvas& canvas() const { return *c_; }
  double scale() const { return scale_; }
  void setScale(double s) { scale_ = s; }

 private:
  kit::Canvas* c_;
  double scale_;
};

}  // namespace app
