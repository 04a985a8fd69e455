#include "modules/shoeheat_wind/shoeheatcaptionscalc.h"

#include "kit/format.h"

namespace shoeheat_wind {
namespace {

const QString kWin = QString::fromLatin1(kShoeWindow);

QString twoDigits(int i) { return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')); }
QString vLabel(int i) { return QStringLiteral("v") + twoDigits(i); }
QString hLabel(int i) { return QStringLiteral("h") + twoDigits(i); }

void frames(kit::CaptionSheet& s, bool results) {
  s.show(kWin, QStringLiteral("Frame2"), results);
  s.show(kWin, QStringLiteral("Frame5"), !results);
}

}  // namespace

kit::CaptionSheet shoeheatClearedCaptions() {
  kit::CaptionSheet s;
  for (int i = 0; i <= 10; ++i) {
    s.set(kWin, vLabel(i), QString());
    s.set(kWin, hLabel(i), QString());
  }
  s.set(kWin, QStringLiteral("Vaxisname"), QString());
  s.set(kWin, QStringLiteral("haxisname"), QString());
  s.hide(kWin, QStringLiteral("Label33"));
  frames(s, false);
  return s;
}

kit::CaptionSheet shoeheatCaptions(const ShoeResult& r) {
  if (!r.fatal.isEmpty()) return shoeheatClearedCaptions();
  kit::CaptionSheet s;
  s.set(kWin, QStringLiteral("Label30"), kit::Format(r.heightShown, QStringLiteral("#.00")));
  s.set(kWin, QStringLiteral("Label32"), kit::Format(r.areaShown, QStringLiteral("#.00")));
  s.set(kWin, QStringLiteral("Label19"), kit::Format(r.teiShown, QStringLiteral("#.0")));
  s.set(kWin, QStringLiteral("Label21"), kit::Format(r.tbShown, QStringLiteral("#.0")));
  frames(s, true);

  const ShoePlot& p = r.plot;
  s.set(kWin, QStringLiteral("Label33"), QString::fromLatin1(kShoePlotTitle));
  s.show(kWin, QStringLiteral("Label33"));
  // Whole degrees, already rounded down.
  if (p.tempLabels)
    for (int i = 0; i <= 10; ++i) s.set(kWin, vLabel(i), kit::Format(p.v[i], QStringLiteral("0")));
  s.set(kWin, QStringLiteral("Vaxisname"), p.si ? QStringLiteral("deg.C") : QStringLiteral("deg.F"));
  for (int i = 0; i <= 10; ++i) {
    const QString pattern = !p.si ? QStringLiteral("#.00") : i == 0 ? QStringLiteral("#.") : QStringLiteral("#.0");
    s.set(kWin, hLabel(i), kit::Format(p.h[i], pattern));
  }
  s.set(kWin, QStringLiteral("haxisname"), p.si ? QStringLiteral("Height above baseplate (mm.)")
                                                : QStringLiteral("Height above baseplate (in.)"));
  return s;
}

kit::CaptionSheet shoeheatUnitCaptions(bool si) {
  kit::CaptionSheet s;
  const auto set = [&](std::initializer_list<const char*> labels, const char* eng, const char* metric) {
    for (const char* l : labels) s.set(kWin, QString::fromLatin1(l), QString::fromLatin1(si ? metric : eng));
  };
  // Pipe diameter and wall stay in inches under SI.
  set({"Label34", "Label35"}, "in.", "in.");
  set({"Label36", "Label37", "Label38", "Label39", "Label40", "Label41", "Label48", "Label49"}, "in.", "mm.");
  set({"Label50"}, "in2.", "mm2.");
  set({"Label42"}, "Btu / hr.ft.deg F.", "W/m.K");
  set({"Label43", "Label44"}, "Btu / hr.ft2.deg F.", "W/m2.K");
  set({"Label45", "Label46", "Label51", "Label52"}, "deg F.", "deg C.");
  return s;
}

}  // namespace shoeheat_wind
