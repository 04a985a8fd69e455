#include "modules/shoeheat_wind/windcaptionscalc.h"

#include "kit/format.h"

namespace shoeheat_wind {
namespace {

const QString kWin = QString::fromLatin1(kWindWindow);

void shown(kit::CaptionSheet& s, bool on) {
  s.show(kWin, QStringLiteral("Frameresult"), on);
  s.show(kWin, QStringLiteral("Commprint"), on);
}

}  // namespace

kit::CaptionSheet windClearedCaptions() {
  kit::CaptionSheet s;
  for (const char* l : {"qpzf1", "cfobox", "webox"}) s.set(kWin, QString::fromLatin1(l), QStringLiteral("0"));
  s.set(kWin, QStringLiteral("renote"), QString());
  s.set(kWin, QStringLiteral("kbnote"), QString());
  shown(s, false);
  return s;
}

kit::CaptionSheet windCaptions(const WindResult& r) {
  if (!r.fatal.isEmpty()) return windClearedCaptions();
  kit::CaptionSheet s;
  s.set(kWin, QStringLiteral("qpzf1"), kit::Format(r.qpze, QStringLiteral("#.0")));
  s.set(kWin, QStringLiteral("Label57"), kit::Format(r.vze, QStringLiteral("#.000")));
  s.set(kWin, QStringLiteral("Label55"), kit::Format(r.Re, QStringLiteral("#.0")));
  s.set(kWin, QStringLiteral("cfobox"), kit::Format(r.cf0, QStringLiteral("#0.00000")));
  s.set(kWin, QStringLiteral("webox"), kit::Format(r.we, QStringLiteral("#.00")));
  s.set(kWin, QStringLiteral("renote"), r.reNote);
  s.set(kWin, QStringLiteral("kbnote"), r.kbNote);
  shown(s, true);
  return s;
}

}  // namespace shoeheat_wind
