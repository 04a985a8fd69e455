#include "modules/wallthk/wallthkcaptionscalc.h"

#include <algorithm>

#include "kit/format.h"
#include "kit/units.h"
#include "kit/verdictdigits.h"

namespace wallthk {
namespace {

const QString kWin = QString::fromLatin1(kWindow);
const QString kThk = QStringLiteral("#0.000");

QString label(int n) { return QStringLiteral("Label%1").arg(n); }

// The bare-wall column runs Label47 to Label52, then Label61 to Label72;
// the nearest-wall column Label91, then Label96 to Label112.
int bareLabel(int k) { return k < 6 ? 47 + k : 55 + k; }
int wallLabel(int k) { return k == 0 ? 91 : 95 + k; }

void setThk(kit::CaptionSheet& s, int n, double inches, double len) {
  s.set(kWin, label(n), kit::Format(inches * len, kThk));
}

// The nearest standard wall and its name; no wall thick enough: "none".
void setStd(kit::CaptionSheet& s, const QString& wallLabel, const QString& nameLabel, const StdWall& w,
            double len) {
  s.set(kWin, wallLabel, w.match ? kit::Format(w.wall * len, kThk) : QStringLiteral("none"));
  s.set(kWin, nameLabel, w.name);
}

// The boxes a minimum wall is shown in: the Pipe Results value (framed) and
// a cell of the size run's table, twips.
constexpr double kPipeValueTwips = 855;
constexpr double kRunCellTwips = 1000;

// A minimum wall as the standard wall picked for it says: above the
// heaviest wall of its size thinner than it, with the decimals its box holds
// that show it so (8.7377 mm, never 8.738 beside an 8.7376 mm wall not
// taken; 7.4681 mm over an XXS of 7.468 when none is thick enough), or, where
// none do, one unit of its last decimal past that wall (kit/verdictdigits.h).
QString tmText(double tm, int sizeIndex, double len, const kit::Boxed& box) {
  double below = -1;
  for (const StdWall& w : sizeWalls(sizeIndex))
    if (w.wall < tm) below = std::max(below, w.wall);
  if (below < 0) return kit::Format(tm * len, kThk);
  const kit::Check c{tm * len, below * len, true, kit::Fails::Above};
  return kit::showCheck(c, kThk, kit::roomFor(box, kThk)).value;
}

// Every result value of the window: one pipe, a bend, the run's rows.
QStringList resultLabels() {
  QStringList l;
  for (int n : {137, 138, 139, 140, 147, 148, 149, 150, 151, 152}) l << label(n);
  for (int k = 0; k < kMaxRows; ++k) {
    const TableRowLabels row = tableRow(k);
    l << row.t << row.tm << row.wall << row.schedule;
  }
  return l;
}

void notNormal(kit::CaptionSheet& s, const QString& l) { s.check(kWin, l, true, kit::kBlack, QString::fromLatin1(kNotNormal)); }

// The outside diameter one straight size is taken with: a nominal size's
// from B36.10M ("NPS 2.5: outside diameter 73.025 mm."), else the number
// typed.
QString diameterNote(const Input& in, const Result& r) {
  if (!r.standardSize) return nonStandardNote(in.D);
  const QString od = in.choice.si ? kit::generalText(r.od * kit::units::kMmPerIn) + QStringLiteral(" mm")
                                  : kit::generalText(r.od) + QStringLiteral(" in");
  return QStringLiteral("NPS %1: outside diameter %2.").arg(kit::generalText(in.D), od);
}

// The Y a row past the edge was taken with: the code's, or the typed one
// where that gives the thicker wall.
QString rowY(const Input& in, const CodeY& y) {
  const QString letter = in.choice.code == Code::B311 ? QStringLiteral("y ") : QStringLiteral("Y ");
  return letter + (y.used ? kit::Format(y.y, QStringLiteral("0.0000")) : QStringLiteral("typed"));
}

}  // namespace

TableRowLabels tableRow(int k) {
  return {label(29 + k), label(bareLabel(k)), label(73 + k), label(wallLabel(k)), label(115 + k)};
}

kit::CaptionSheet killresults() {
  kit::CaptionSheet s;
  const QString zero = QStringLiteral("0");
  for (int k = 0; k < kMaxRows; ++k) {
    const TableRowLabels row = tableRow(k);
    for (const QString& l : {row.nps, row.t, row.tm, row.wall, row.schedule}) s.set(kWin, l, zero);
  }
  for (int n : {137, 138, 139, 147, 148, 149, 150, 151, 152}) s.set(kWin, label(n), zero);
  s.set(kWin, label(136), QStringLiteral(" "));
  s.set(kWin, label(140), QStringLiteral(" "));
  for (const QString& l : resultLabels()) s.color(kWin, l, kit::kBlack);
  for (const char* note : {"eqnote", "eqnote2", "sizenote"}) s.set(kWin, QString::fromLatin1(note), QString());
  s.hide(kWin, {"Frame4", "Frame7", "Frame8", "thredcut2", "eqnote", "eqnote2", "sizenote"});
  return s;
}

kit::CaptionSheet captions(const Input& in, const Result& r) {
  kit::CaptionSheet s;
  const bool si = in.choice.si;
  const bool chIX = in.choice.code == Code::B313ChIX;
  s.set(kWin, label(161), QString::fromLatin1(kit::units::stressWord(si)));
  s.show(kWin, label(161), chIX);
  if (!r.hasResults()) return s;

  const double len = kit::units::lengthFactor(si);
  s.show(kWin, QStringLiteral("thredcut2"));
  // The size run shows its note in its own table, which covers the window's.
  const bool range = r.kind == Case::Range;
  s.set(kWin, QStringLiteral("eqnote"), r.special);
  s.set(kWin, QStringLiteral("eqnote2"), r.special);
  s.show(kWin, QStringLiteral("eqnote"), !r.special.isEmpty() && !range);
  s.show(kWin, QStringLiteral("eqnote2"), !r.special.isEmpty() && range);
  // The outside diameter one straight size is taken with.
  const bool oneSize = r.kind == Case::Pipe && r.hasStdWall;
  s.set(kWin, QStringLiteral("sizenote"), oneSize ? diameterNote(in, r) : QString());
  s.show(kWin, QStringLiteral("sizenote"), oneSize);
  switch (r.kind) {
    case Case::Pipe:
      setThk(s, 137, r.pipe.t, len);
      s.set(kWin, label(138),
            r.standardSize
                ? tmText(r.pipe.tm, sizeIndex(in.D), len, kit::drawnIn(r.pipe.tm * len, kPipeValueTwips, true))
                : kit::Format(r.pipe.tm * len, kThk));
      if (r.hasStdWall) {
        setStd(s, label(139), label(140), r.std, len);
        // pipesort's answer, kept in two hidden labels.
        s.set(kWin, label(55), r.std.match ? kit::generalText(r.std.wall) : r.std.name);
        s.set(kWin, label(56), r.std.name);
      }
      if (r.beyondRange)
        for (int n : {137, 138, 139, 140}) notNormal(s, label(n));
      s.show(kWin, QStringLiteral("Frame7"));
      break;
    case Case::ChapterIX:
      s.set(kWin, label(54), QStringLiteral("Min. Thk. for Fatigue"));
      s.set(kWin, label(12), QStringLiteral("Cyclic Fatigue Stress (ref. K304.8.3)"));
      setThk(s, 137, r.pipe.t, len);
      setThk(s, 138, r.pipe.tm, len);
      setThk(s, 139, r.pipe.t, len);
      s.set(kWin, label(140), kit::Format(r.sfat / kit::units::stressFactor(si), kThk));
      s.show(kWin, QStringLiteral("Frame7"));
      break;
    case Case::Bend:
      for (int k = 0; k < 3; ++k) {
        setThk(s, 147 + k, r.bend[k].t, len);
        setThk(s, 150 + k, r.bend[k].tm, len);
      }
      if (r.beyondRange)
        for (int n = 147; n <= 152; ++n) notNormal(s, label(n));
      s.show(kWin, QStringLiteral("Frame8"));
      break;
    case Case::Range:
      for (int k = 0; k < r.rows.size(); ++k) {
        const SizeRow& row = r.rows[k];
        const TableRowLabels l = tableRow(k);
        s.set(kWin, l.nps, kit::generalText(row.nps));
        s.set(kWin, l.t, kit::Format(row.wall.t * len, kThk));
        s.set(kWin, l.tm, tmText(row.wall.tm, row.index, len, kit::drawnIn(row.wall.tm * len, kRunCellTwips)));
        setStd(s, l.wall, l.schedule, row.std, len);
        // A size with no bore, or past the equation's range, says so in
        // place of its standard wall.
        if (row.noBore) {
          s.set(kWin, l.wall, QStringLiteral("no bore"));
          s.set(kWin, l.schedule, row.wall.t >= row.od / 2 ? QStringLiteral("t >= D/2") : QStringLiteral("tm >= D/2"));
        } else if (row.beyondSixth) {
          s.set(kWin, l.wall, in.choice.code == Code::B311 ? QStringLiteral("t+A >= Do/6") : QStringLiteral("t >= D/6"));
          s.set(kWin, l.schedule, rowY(in, row.wall.y));
        } else if (row.scantBore) {
          s.set(kWin, l.wall, QStringLiteral("scant bore"));
          s.set(kWin, l.schedule, QStringLiteral("d = ") + kit::Format(row.bore * len, kThk));
        }
        if (row.noBore || row.beyondSixth || row.scantBore || r.beyondRange)
          for (const QString& c : {l.t, l.tm, l.wall, l.schedule}) notNormal(s, c);
      }
      s.show(kWin, QStringLiteral("Frame4"));
      break;
    case Case::None:
      break;
  }
  return s;
}

void rangeCaption(kit::CaptionSheet& sheet, const RangeCheck& range) {
  sheet.set(kWin, label(136), range.nsizes > 0 ? kit::generalText(range.nsizes) : QStringLiteral("0"));
}

}  // namespace wallthk
