#pragma once
// Printed reports of narrow-face flanges: weld neck and slip-on to ASME VIII
// Div 1 Appendix 2 or PD 5500 (Hardcopy), flat plates (hardcopyflat), weld
// neck and slip-on to EN 13445-3 (hardcopycen), flanges to ASME VIII Div 2
// (Hardcopyasmediv2), and the bolt-spacing lines of the notes (boltlimits).
// They print what the
// design window and the result captions hold, through the page printer.
#include "flange/reports/reportframe.h"
#include "flange/reports/reportsource.h"

namespace flange {

// The key diagram a report places on its page; doplot prints it.
using KeyDiagramPrinter = std::function<void(double xTwips, double yTwips)>;

void Hardcopy(ReportSource& src, const PrintPass& pass, const KeyDiagramPrinter& doplot);
void hardcopyflat(ReportSource& src, const PrintPass& pass, const KeyDiagramPrinter& doplot);
// Every flange case to ASME VIII Div 2 section 4.16.
void Hardcopyasmediv2(ReportSource& src, const PrintPass& pass, const KeyDiagramPrinter& doplot);
void hardcopycen(ReportSource& src, const PrintPass& pass, const KeyDiagramPrinter& doplot);  // EN 13445-3

// Bolt-spacing lines at the current position, length word " in." or " mm.";
// leaves the font at 8 point.
void boltlimits(ReportWriter& w, const ReportSource& src, const QString& lengthWord);
// The nut clearance warning of the results (a nut standing out beyond the
// outside diameter A), from the design window's A, C and bolt diameter.
void nutOverhangNote(ReportWriter& w, const ReportSource& src, const QString& lengthWord);

}  // namespace flange
