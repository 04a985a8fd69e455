#pragma once
// Printed reports of full-face flanges (gasket over the whole face): ASME
// VIII Div 1 Appendix Y weld neck and slip-on (hardcopyfullwnasme) and flat
// plate (hardcopyfullflatasme), PD 5500 Section 3.8 (hardcopyfullbs5500) and
// EN 13445-3 (hardcopyfullcen). One call prints one pass of the printed-output
// window; the page-2 pass prints the input data and the key diagram only and
// leaves the page open.
#include "flange/reports/narrowfacereport.h"

namespace flange {

void hardcopyfullwnasme(ReportSource& src, const PrintPass& pass, const KeyDiagramPrinter& doplot);
void hardcopyfullflatasme(ReportSource& src, const PrintPass& pass, const KeyDiagramPrinter& doplot);
void hardcopyfullbs5500(ReportSource& src, const PrintPass& pass, const KeyDiagramPrinter& doplot);
void hardcopyfullcen(ReportSource& src, const PrintPass& pass, const KeyDiagramPrinter& doplot);

}  // namespace flange
