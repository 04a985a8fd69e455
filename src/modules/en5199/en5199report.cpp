// The one-page report: titles, pump type and class, pump body data, axis
// system, nozzle data, a load table per present nozzle with its status row,
// the verdicts, and the global axes symbol and the confirmed diagram drawn by
// the window's own routines at true size.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "app/reportpage.h"
#include "kit/format.h"
#include "kit/pageprinter.h"
#include "kit/val.h"
#include "kit/ui/controls.h"
#include "kit/ui/filepathlabel.h"
#include "kit/ui/picturebox.h"
#include "modules/en5199/en5199windows.h"

void PumpEN5199::Hardcopy() {
  using Page = app::ReportPage;
  const QString type = lblpumptypefinal->text();
  // The discharge-only types print no suction part.
  bool suction = true;
  for (const char* t : {"10A", "11A", "12A", "13A", "10B", "11B", "12B", "13B"})
    if (type == QLatin1String(t)) suction = false;

  const double s = app::startReportPage(QStringLiteral("PUMP NOZZLE LOADS EVALUATION TO EN ISO 5199: 2002"));
  kit::PagePrinter& printer = kit::printer();
  Page p(printer.page(), s);
  // Before a save the label holds its own caption, no file name.
  const QString file = kit::filePathShown(filename) == QLatin1String("Filename:") ? QString() : kit::filePathShown(filename);
  p.line(1900, {{15, QStringLiteral("File Name: ") + file}});
  p.line(2200, {{15, titl1->text()}});
  p.line(2400, {{15, titl2->text()}});
  p.font(10, true);
  p.line(2800, {{12, QStringLiteral("PUMP TYPE (Ref. EN 5199 Table B1 and B2):  ") + type}});
  for (kit::OptionButton* o : classes)
    if (o->value()) p.line(3200, {{12, o->text()}});
  p.font(8, false);
  p.line(3700, {{15, QStringLiteral("PUMP BODY DATA:")}});
  p.line(4000, {{15, QStringLiteral("Cold Young's Modulus: ") + Ec->text() + QStringLiteral(" MPa")}});
  p.line(4300, {{15, QStringLiteral("Hot  Young's Modulus: ") + Eh->text() + QStringLiteral(" MPa")}});
  p.line(4600, {{15, QStringLiteral("Load Factor: ") + loadfactor->text() +
                         QStringLiteral(" ((Factor applied to Code Allowable Loads)")}});
  const bool global = Optglobal->value();
  p.font(10, true);
  if (global)
    p.line(6000, {{21, QStringLiteral("GLOBAL AXIS")}, {70, QStringLiteral("EN 5199 LOCAL AXIS SYSTEM")}});
  else
    p.line(6000, {{65, QStringLiteral("EN 5199 LOCAL AXIS SYSTEM")}});
  p.font(8, false);
  if (Optshaftx->value()) p.line(6300, {{24, QStringLiteral("Shaft in Global X direction")}});
  if (Optshaftz->value()) p.line(6300, {{24, QStringLiteral("Shaft in Global Z direction")}});

  // Status marks from the allowables' red, "--" for the moment components of
  // 5A and 5B, which have no allowable of their own.
  std::array<QString, 16> mark;
  std::array<bool, 2> over{};
  const bool type5 = lblpumptype->text() == QLatin1String("5A") || lblpumptype->text() == QLatin1String("5B");
  for (int i = 0; i < 16; ++i) {
    const int q = i % 8;
    mark[i] = type5 && q >= 4 && q <= 6 ? QStringLiteral("--") : QStringLiteral("- ok -");
    if (isRed(allow[i])) {
      mark[i] = QStringLiteral("-OVER-");
      over[i / 8] = true;
    }
  }

  const QString rule = QString(23, QLatin1Char(' ')) + QString(108, QLatin1Char('_'));
  p.line(6600, {{0, rule}});
  p.line(7000, {{15, QStringLiteral("NOZZLE DATA:")}});
  if (suction)
    p.line(7300, {{15, QStringLiteral("SUCTION: ")},
                  {35, QStringLiteral("Diameter DN: ") + nbs->text() + QStringLiteral(" (mm)")},
                  {60, QStringLiteral("Data point ") + dps->text()}});
  p.line(7600, {{15, QStringLiteral("DISCHARGE: ")},
                {35, QStringLiteral("Diameter DN: ") + nbd->text() + QStringLiteral(" (mm)")},
                {60, QStringLiteral("Data point ") + dpd->text()}});
  const QString titles[8] = {QStringLiteral("fX (N)"),  QStringLiteral("fy (N)"),   QStringLiteral("fZ (N)"),
                             QStringLiteral("fR (N)"),  QStringLiteral("mX (Nm)"),  QStringLiteral(" mY (Nm)"),
                             QStringLiteral("mZ (Nm)"), QStringLiteral("mR (Nm)")};
  auto row = [&](double y, const QString& head, auto cell) {
    p.line(y, {{15, head}, {35, cell(0)}, {50, cell(1)}, {65, cell(2)}, {80, cell(3)}, {95, cell(4)},
               {110, cell(5)}, {125, cell(6)}, {140, cell(7)}});
  };
  auto table = [&](int n, double y0, const char* heading) {
    p.line(y0, {{15, QString::fromLatin1(heading)}});
    p.line(y0 + 200 + (n == 1 ? 100 : 0), {{35, titles[0]}, {50, titles[1]}, {65, titles[2]}, {80, titles[3]},
                                           {95, titles[4]}, {110, titles[5]}, {125, titles[6]}, {140, titles[7]}});
    const double y = n == 0 ? 8400 : 10300;
    if (global)
      row(y, QStringLiteral("GLOBAL AXIS:"), [&](int c) {
        // The number typed, as a number ("1e3" is 1000).
        return c == 3 || c == 7 ? QString() : kit::generalText(kit::Val(loads[n * 6 + (c < 3 ? c : c - 1)]->text()));
      });
    row(y + 300, QStringLiteral("LOCAL AXIS:"), [&](int c) {
      return c == 3 ? resultants[n * 2]->text() : c == 7 ? resultants[n * 2 + 1]->text()
                                                          : locals[n * 6 + (c < 3 ? c : c - 1)]->text();
    });
    row(y + 600, QStringLiteral("ALLOWABLE:"), [&](int c) { return allow[n * 8 + c]->text(); });
    row(y + 900, QStringLiteral("STATUS:"), [&](int c) { return mark[n * 8 + c]; });
  };
  if (suction) {
    table(0, 7900, "SUCTION NOZZLE LOADS");
  }
  table(1, 9700, "DISCHARGE NOZZLE LOADS");
  p.line(11600, {{0, rule}});
  if (suction && over[0]) p.line(12000, {{15, LblnozloadS->text()}});
  if (over[1]) p.line(12300, {{15, LblnozloadD->text()}});
  if (!over[0] && !over[1]) p.line(12000, {{15, QStringLiteral("RESULTS ARE ACCEPTABLE.")}});
  p.line(12900, {{15, B44CHECK->text()}});
  p.line(13200, {{15, QStringLiteral("End")}});

  // The global axes symbol and the confirmed drawing, true size, whatever the
  // axis system: Picture1 at (120, 360) in its frame shifted by (2000, 5000),
  // Picfinal at (3120, 240) shifted by (3000, 3000).
  printer.drawPicture(2120, 5360, Picture1->widthTwips(), Picture1->heightTwips(), Picture1->drawing());
  if (!Picfinal->isEmpty())
    printer.drawPicture(6120, 3240, Picfinal->widthTwips(), Picfinal->heightTwips(), Picfinal->drawing());
  app::endReportPage();
}
