#pragma once
// Which report routine prints a flange case, from the case options of the
// flange design window.
#include <QString>

#include "flange/reports/reportsource.h"

namespace flange {

enum class FlangeReport {
  None,  // a lap joint outside ASME VIII-2: no report
  hardcopycen,
  hardcopyfullcen,
  hardcopyfullbs5500,
  hardcopyfullwnasme,
  hardcopyfullflatasme,
  Hardcopyasmediv2,
  Hardcopy,
  hardcopyflat,
};

struct CaseOptions {
  bool weldNeck = false, slipOn = false, flatPlate = false, fullFace = false;
  bool asme = false, asme2 = false, pd5500 = false, cen = false;
  static CaseOptions of(const ReportSource& s);
};

FlangeReport reportFor(const CaseOptions& o);
QString reportName(FlangeReport r);

// The key diagram of the flange case (the small picture printed on the page).
enum class KeyDiagram { WeldNeckRf, SlipOnRf, FlatPlate, WeldNeckFf, SlipOnFf };
KeyDiagram printedDiagramFor(const CaseOptions& o);

}  // namespace flange
