#include "modules/loops/loopsolvercaptionscalc.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "kit/format.h"
#include "kit/verdictdigits.h"

namespace loops {

using kit::Format;

namespace {

QString stressPattern(bool si) { return si ? QStringLiteral(" #.000") : QStringLiteral(" #."); }

}  // namespace

const char* rowName(Shape shape, int row) {
  static const char* const loop[9] = {"Node 2", "Node 3", "Node 4", "Node 5", "Node 6",
                                      "Node 7", "Node 8", "Node 9", "Node 10"};
  static const char* const flat[9] = {"Node 2", "Node 3", "Node 4", nullptr, "Node 5",
                                      nullptr,  "Node 6", "Node 7", "Node 8"};
  static const char* const z[9] = {"Node 1", "Node 2", "Node 3", "Node 4", nullptr,
                                   nullptr,  nullptr,  nullptr,  nullptr};
  if (row < 0 || row > 8) return nullptr;
  return (shape == Shape::Z ? z : shape == Shape::Flat ? flat : loop)[row];
}

namespace {
// The row of the table a caption stands in, and its column.
std::pair<QString, QString> placeOf(Shape shape, const char* caption) {
  const QString c = QString::fromLatin1(caption);
  int row = 0;
  QString column = QStringLiteral("Start");
  if (c == QLatin1String("mids")) row = 4, column = QStringLiteral("Midpoint");
  else if (c == QLatin1String("strB")) row = 8, column = QStringLiteral("End");
  else if (c.startsWith(QLatin1Char('b'))) {
    static const int rows[7] = {0, 1, 2, 3, 5, 6, 7};  // elbows 1 .. 6 on rows b, c, d, f, g, h
    row = rows[std::clamp(c.mid(1, 1).toInt(), 0, 6)];
    column = c.endsWith(QLatin1String("mid")) ? QStringLiteral("Midpoint")
             : c.endsWith(QLatin1String("end")) ? QStringLiteral("End")
                                                : QStringLiteral("Start");
  }
  const char* name = rowName(shape, row);
  return {QLatin1String(name ? name : "Node"), column};
}
}  // namespace

QString pointName(Shape shape, const char* caption) {
  const auto [row, column] = placeOf(shape, caption);
  return row + QLatin1Char(' ') + column;
}

QString arcPlaceName(Shape shape, const char* at, double along) {
  if (along < 0) return pointName(shape, at);
  // An elbow's start caption "b2start": its middle and end are "b2mid", "b2end".
  const QByteArray elbow = QByteArray(at).left(2);
  const int percent = int(std::lround(100 * along));
  if (percent == 0 || percent == 50 || percent == 100)
    return pointName(shape, (elbow + (percent == 0 ? "start" : percent == 50 ? "mid" : "end")).constData());
  return QStringLiteral("%1, %2 % along its elbow").arg(placeOf(shape, at).first).arg(percent);
}

QString stressCaption(double S, bool si, int more) { return Format(S, kit::withMoreDecimals(stressPattern(si), more)); }

kit::CaptionSheet solverCaptions(const SolverResult& r, bool si) {
  Q_ASSERT(r.fatal.isEmpty());
  kit::CaptionSheet s;
  const QString w2 = kLoopin2, w3 = kLoopin3;
  s.set(w2, "thisnode", kit::generalText(r.lastNode));
  static const char* const angleLabels[5] = {"Label38", "Label39", "Label40", "Label41", "Label54"};
  for (int i = 0; i < 5; ++i)
    if (r.angleShown[i]) s.set(w2, angleLabels[i], Format(r.angle[i], " #.0000"));
  s.set(w2, "xcoord", Format(r.endB[0], "#.000"));
  s.set(w2, "ycoord", Format(r.endB[1], "#.000"));
  s.set(w2, "zcoord", Format(r.endB[2], "#.000"));

  static const char* const fa[3] = {"fxa", "fya", "fza"};
  static const char* const fb[3] = {"fxb", "fyb", "fzb"};
  static const char* const ma[3] = {"mxa", "mya", "mza"};
  static const char* const mb[3] = {"mxb", "myb", "mzb"};
  for (int i = 0; i < 3; ++i) {
    s.set(w2, fa[i], Format(r.fA[i], "#.00"));
    s.set(w2, fb[i], Format(r.fB[i], "#.00"));
    s.set(w2, ma[i], Format(r.mA[i], "#.00"));
    s.set(w2, mb[i], Format(r.mB[i], "#.00"));
    s.set(w3, fa[i], Format(r.fA[i], "#.0"));
    s.set(w3, fb[i], Format(r.fB[i], "#.0"));
    s.set(w3, ma[i], Format(r.mA[i], "#.0"));
    s.set(w3, mb[i], Format(r.mB[i], "#.0"));
  }
  // Above 10^6 (N or lbf) the end loads take the scientific pattern, as the
  // friction and the weights do: "-11596585336.9" was cut off in its caption.
  const auto endLoad = [](double v) { return std::abs(v) <= 1000000 ? Format(v, "#.0") : Format(v, " 0.#### e+##"); };
  s.set(w3, "thermal", endLoad(r.thermal));
  s.set(w3, "netforce", endLoad(r.netforce));

  // Node stresses (MPa): end A, nodes 1 .. legcount; end B repeats the last.
  // A chord model with no solution has none: its stresses and the end
  // stresses of its table blank (strA and strB are not cleared before a run).
  const auto nodeStress = [&r](double v) { return r.chordSolved ? Format(v, "#.00") : QString(); };
  s.set(w2, "sa", nodeStress(r.nodeStress[0]));
  for (int k = 1; k <= r.legcount; ++k) s.set(w2, QStringLiteral("s%1").arg(k), nodeStress(r.nodeStress[k]));
  s.set(w2, "sb", nodeStress(r.nodeStress[r.legcount]));
  s.set(w2, "outmodel", r.chordSolved ? QString::fromLatin1(kOutModel) : QString::fromLatin1(kOutModelNoChord));
  if (!r.chordSolved)
    for (const char* c : {"strA", "strB", "b3end"}) s.set(w3, c, "");
  s.set(w2, "Label103", r.lastWithElbow ? "with elbow" : "no elbow");
  if (r.hasSif) s.set(w2, "Label65", kit::generalText(r.sif));
  for (int i = 0; i < 60; ++i)
    s.set(w2, QStringLiteral("store%1").arg(i, 2, 10, QLatin1Char('0')),
          std::isfinite(r.R[i]) ? Format(r.R[i], " #.0000") : QString());
  s.set(w2, "Label85", "end reached");

  // The verdict is the true arcs' governing stress, the model of record; the
  // table is the chord model's, each point red above SA by its own stress.
  s.set(w3, "ottflag", r.arcOver ? (r.chordOver ? "highlighted." : "true arcs over.") : "none.");
  s.color(w3, "ottflag", r.overstress ? kit::kRed : kButtonText);
  const QString unit = si ? QStringLiteral("MPa") : QStringLiteral("psi");
  s.set(w3, "arcstr", QStringLiteral("%1 %2, %3%4")
                          .arg(stressCaption(r.arcGoverning, si).trimmed(), unit,
                               arcPlaceName(r.shape, r.arcAt, r.arcAlong),
                               r.arcOver ? QStringLiteral(", over SA") : QString()));
  s.color(w3, "arcstr", r.arcOver ? kit::kRed : kButtonText);
  QStringList notes;
  if (r.pastTableD300)
    notes << QStringLiteral("D/t %1 is past 100: B31.3 Table D300 Note (1) gives its k and i for D/T up to 100 only.")
                 .arg(kit::generalText(std::round(r.dOverT * 10) / 10));
  if (!r.chordSolved) notes << QString::fromLatin1(kNoChordSolution);
  if (r.chordApart)
    notes << QStringLiteral("The chord model's table reads %1 times the true arcs' governing stress%2: the verdict "
                            "and the end loads are the true arcs'.")
                 .arg(QString::number(r.chordGoverning / r.arcGoverning, 'f', 3),
                      r.chordOver && !r.arcOver ? QStringLiteral(" (its red points are within SA on the true arcs)")
                                                : QString());
  s.set(w3, "dtnote", notes.join(QLatin1Char(' ')));
  s.set(w3, "relA", r.releasedA ? QStringLiteral("End A released in moment (Mom rel end A): its moments are 0, "
                                                 "the developer view's run.")
                                : QString());
  // Each stress beside SA as its caption shows it (all its digits): a stress
  // a hair over SA takes the decimals that show it over (" 30000." beside an
  // SA of 30000.2 read as a pass), as far as its cell holds them; past them
  // one unit of its last decimal over SA.
  const kit::ShowWith stress = [si](double v, int more) { return stressCaption(v, si, more); };
  const kit::ShowWith allowable = [](double v, int) { return kit::generalText(v); };
  for (const PointStress& p : r.points) {
    const int room = kit::roomFor(kit::drawnIn(p.S, kStressCellTwips), stressPattern(si));
    s.set(w3, p.caption, kit::showCheck({p.S, r.SA, p.over}, stress, allowable, room).value);
    s.check(w3, p.caption, p.over);
  }
  s.set(w2, "ottflag", !r.points.empty() && r.points.back().over ? "ott" : "");
  return s;
}

}  // namespace loops
