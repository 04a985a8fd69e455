#pragma once
// Standard flange geometry: the hub, body and facing cells of a flange taken
// from the standard flange tables (ASME B16.5, B16.47, API 6A). The tables
// give thickness, through-hub length, hub diameter at the flange and pipe OD;
// the hub split (L, h) and the hub thicknesses (g0, g1) follow fixed rules.
// Every result is the ordered list of cell writes the window makes, so a copy
// of a table text stays that text and each value is the cell text it becomes.
#include <QList>
#include <QString>

namespace flange {

// The standard flange transfer labels as the picker filled them. Lengths are
// already in window units (table inches times the length factor) except
// pipeod and apiminbore, which stay in inches.
struct StdFlangeData {
  QString codis;       // "165", "1647", "api"
  QString rate;        // pressure class
  QString pipeod;      // in.
  QString apiminbore;  // in.
  QString apibtype;    // "6B " or "6BX"
  QString thlwn, thlso, dimt, dimg1, dimrfrtj, dimfdrf, dimfdrtj, dimg, dimw;
  QString flgasid, flgasod, swgasid, swgasod, bso;
};

struct CellWrite {
  QString cell;
  QString text;
  bool operator==(const CellWrite&) const = default;
};

struct GeomFill {
  QList<CellWrite> writes;
  bool filled = false;          // the standard fill flag is to be set
  bool thlNoFacingSet = false;  // thlNoFacing below replaces the window's value
  double thlNoFacing = 0;
  bool apiFacingsOnly = false;  // only the ring-joint facing stays offered
};

enum class StdFace { RfFlat, RfSpiral, Rtj, FlatFace };

// Cell text of a number written by the window: up to 15 significant digits.
QString cellText(double v);
// The value a written cell reads back as.
double cellValue(double v);

// Weld neck. f: 1 (in.) or 25.4 (mm); g0Text: the g0 cell as entered.
GeomFill stdWeldNeckDims(const StdFlangeData& d, double f, const QString& g0Text, bool lockBox);
// Slip-on.
GeomFill stdSlipOnDims(const StdFlangeData& d, double f, bool lockBox);
// Facing and gasket cells; thlNoFacing from the hub fill before.
GeomFill standFaceDims(const StdFlangeData& d, double f, StdFace facing, double thlNoFacing);

}  // namespace flange
